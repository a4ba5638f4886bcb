// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/lesson2/quizzes.h"

namespace lesson::content::lesson2 {

namespace {

// clang-format off
const ChoiceGroup YVowelGroups[] = {
    {{{
        {{"야", "\xA7\xB2", "", "", "", "Sounds\\l2_ya.wav"}, "Images\\qya.bmp"},
        {{"아", "\xA7\xB0", "", "", "", "Sounds\\l2_a.wav"}, "Images\\qa.bmp"},
        {},
    }}},
    {{{
        {{"여", "\xA7\xB6", "", "", "", "Sounds\\l2_yeo.wav"}, "Images\\qyeo.bmp"},
        {{"어", "\xA7\xB4", "", "", "", "Sounds\\l2_eo.wav"}, "Images\\qeo.bmp"},
        {},
    }}},
    {{{
        {{"요", "\xA7\xBC", "", "", "", "Sounds\\l2_yo.wav"}, "Images\\qyo.bmp"},
        {{"오", "\xA7\xB8", "", "", "", "Sounds\\l2_o.wav"}, "Images\\qo.bmp"},
        {},
    }}},
    {{{
        {{"유", "\xA7\xC1", "", "", "", "Sounds\\l2_yu.wav"}, "Images\\qyu.bmp"},
        {{"우", "\xA7\xBD", "", "", "", "Sounds\\l2_u.wav"}, "Images\\qu.bmp"},
        {},
    }}},
};
// Each group goes plain, aspirated, tense; 사 has no aspirated partner, so 싸 moves up to second and
// the third choice stays empty. The 濃音 page shows these same groups as its comparison rows, so an
// edit here changes both pages. Pictures and sounds are spelt by different rules: 까 is gga.bmp but
// l2_kka.wav, and 차 is ca.bmp but l2_cha.wav.
const ChoiceGroup ConsonantGroups[] = {
    {{{
        {{"가", "\x5F\xB0", "", "", "", "Sounds\\l2_ga.wav"}, "Images\\ga.bmp"},
        {{"카", "\xAB\xB0", "", "", "", "Sounds\\l2_ka.wav"}, "Images\\ka.bmp"},
        {{"까", "\x60\xB0", "", "", "", "Sounds\\l2_kka.wav"}, "Images\\gga.bmp"},
    }}},
    {{{
        {{"다", "\x7D\xB0", "", "", "", "Sounds\\l2_da.wav"}, "Images\\da.bmp"},
        {{"타", "\xAC\xB0", "", "", "", "Sounds\\l2_ta.wav"}, "Images\\ta.bmp"},
        {{"따", "\x7E\xB0", "", "", "", "Sounds\\l2_tta.wav"}, "Images\\dda.bmp"},
    }}},
    {{{
        {{"바", "\xA3\xB0", "", "", "", "Sounds\\l2_ba.wav"}, "Images\\ba.bmp"},
        {{"파", "\xAD\xB0", "", "", "", "Sounds\\l2_pa.wav"}, "Images\\pa.bmp"},
        {{"빠", "\xA4\xB0", "", "", "", "Sounds\\l2_ppa.wav"}, "Images\\bba.bmp"},
    }}},
    {{{
        {{"자", "\xA8\xB0", "", "", "", "Sounds\\l2_ja.wav"}, "Images\\ja.bmp"},
        {{"차", "\xAA\xB0", "", "", "", "Sounds\\l2_cha.wav"}, "Images\\ca.bmp"},
        {{"짜", "\xA9\xB0", "", "", "", "Sounds\\l2_jja.wav"}, "Images\\jja.bmp"},
    }}},
    {{{
        {{"사", "\xA5\xB0", "", "", "", "Sounds\\l2_sa.wav"}, "Images\\sa.bmp"},
        {{"싸", "\xA6\xB0", "", "", "", "Sounds\\l2_ssa.wav"}, "Images\\ssa.bmp"},
        {},
    }}},
};
// Within a group only the final differs. The finals have no fixed place: 감 간 강 starts with ㅁ but 반
// 밤 방 with ㄴ, so a slot can't stand for a final. File names again differ by kind: 강 is gaq.bmp but
// l2_gang.wav, 물 is mur.bmp but l2_mul.wav, and 각 is gag.bmp but l2_gak.wav.
const ChoiceGroup FinalGroupsHeard[] = {
    {{{
        {{"감", "\x5F\xB0\xD4", "", "", "", "Sounds\\l2_gam.wav"}, "Images\\gam.bmp"},
        {{"간", "\x5F\xB0\xC8", "", "", "", "Sounds\\l2_gan.wav"}, "Images\\gan.bmp"},
        {{"강", "\x5F\xB0\xD9", "", "", "", "Sounds\\l2_gang.wav"}, "Images\\gaq.bmp"},
    }}},
    {{{
        {{"반", "\xA3\xB0\xC8", "", "", "", "Sounds\\l2_ban.wav"}, "Images\\ban.bmp"},
        {{"밤", "\xA3\xB0\xD4", "", "", "", "Sounds\\l2_bam.wav"}, "Images\\bam.bmp"},
        {{"방", "\xA3\xB0\xD9", "", "", "", "Sounds\\l2_bang.wav"}, "Images\\baq.bmp"},
    }}},
    {{{
        {{"각", "\x5F\xB0\xC5", "", "", "", "Sounds\\l2_gak.wav"}, "Images\\gag.bmp"},
        {{"갇", "\x5F\xB0\xCB", "", "", "", "Sounds\\l2_gat.wav"}, "Images\\gad.bmp"},
        {{"갑", "\x5F\xB0\xD5", "", "", "", "Sounds\\l2_gap.wav"}, "Images\\gab.bmp"},
    }}},
    {{{
        {{"물", "\xA2\xBD\xCC", "", "", "", "Sounds\\l2_mul.wav"}, "Images\\mur.bmp"},
        {{"문", "\xA2\xBD\xC8", "", "", "", "Sounds\\l2_mun.wav"}, "Images\\mun.bmp"},
        {},
    }}},
    {{{
        {{"삼", "\xA5\xB0\xD4", "", "", "", "Sounds\\l2_sam.wav"}, "Images\\sam.bmp"},
        {{"산", "\xA5\xB0\xC8", "", "", "", "Sounds\\l2_san.wav"}, "Images\\san.bmp"},
        {{"상", "\xA5\xB0\xD9", "", "", "", "Sounds\\l2_sang.wav"}, "Images\\saq.bmp"},
    }}},
};
// clang-format on

// The three quizzes of 第２課 deal their groups into three slots under the
// page's texts, with a comparison after a miss, and judge only after their
// own 出題. Their boxes count from below the texts.
constexpr PageTexts Texts { { 8, 6 }, 505, 9 };

// Slot i from 0: a picture 72 pixels square, its button under it, 88 apart.
constexpr QuizSlot slot(int i, const char* name)
{
    // The slots start at 104, 192 and 280, and the last ends at 352, 18 short of the verdict's
    // column at 370. A fourth slot would start at 368 and run into that column. The button's top,
    // 76, leaves 4 pixels under the picture.
    return { { .name = name, .box = { 104 + i * 88, 76, 72, 22 }, .caption = "これかな？" },
        { 104 + i * 88, 0, 72, 72 } };
}

// Starts at the texts' left, 8, and ends at 88, which leaves 16 pixels before the first slot at
// 104. Its top, 0, is level with the pictures.
constexpr Control question(const char* name)
{
    return {
        .name = name, .box = { 8, 0, 80, 25 }, .caption = "出題", .hint = "聞き取り問題の出題"
    };
}

// Two lines high: 先に「出題」を押してください wraps in the verdict's column.
constexpr Control verdict(const char* name)
{
    // Ends at 370 + 143 = 513, the texts' right edge (8 + 505). Its bottom, 44, stays 4 above the
    // right syllable's box at 48, so a third line of text would need the comparison moved down.
    return { .name = name, .box = { 370, 4, 143, 40 }, .look = { 12, true }, .kind = Kind::Label };
}

// The right syllable three times the font's size, so that it reads beside
// the answers' pictures: 48 pixels 3 in from the box's corner.
constexpr QuizComparison comparison(const char* right, const char* chosen, const char* rightSound)
{
    // The two buttons share the verdict's width: 370 to 440 and 443 to 513, 3 pixels apart. They
    // start 4 below the syllable's box, which ends at 102. The three parameters are all plain
    // strings, so the compiler can't notice names passed in the wrong order.
    return { { .name = right, .box = { 370, 48, 54, 54 }, .kind = Kind::PaintBox }, 3,
        { .name = chosen,
            .box = { 370, 106, 70, 25 },
            .caption = "選んだ音",
            .hint = "選んだ音節の発音を聞きます" },
        { .name = rightSound,
            .box = { 443, 106, 70, 25 },
            .caption = "正しい音",
            .hint = "正しい音節の発音を聞きます" } };
}

} // namespace

// Made before any code runs: TensePage, in another source, takes its rows
// from ConsonantQuiz while the program starts.
constinit const ListeningQuiz YVowelQuiz = { .page = nullptr,
    .key = "lesson2.yvowels",
    .question = question("YVowelQuizQuestion"),
    .verdict = verdict("YVowelQuizVerdict"),
    .controls = "YVowelQuiz",
    .groups = YVowelGroups,
    .answerSlots
    = { slot(0, "YVowelQuizAnswer0"), slot(1, "YVowelQuizAnswer1"), slot(2, "YVowelQuizAnswer2") },
    .comparison
    = comparison("YVowelQuizRightSyllable", "YVowelQuizPlayChosen", "YVowelQuizPlayRight"),
    .texts = Texts,
    .askFirst = true };
// If this were filled in only as the program starts, TenseRows in letters.cpp might copy its
// groups first and get an empty span, leaving 濃音 without its comparison rows. The key says "tense"
// where the controls say ConsonantQuiz, so neither can be worked out from the other.
constinit const ListeningQuiz ConsonantQuiz = { .page = nullptr,
    .key = "lesson2.tense",
    .question = question("ConsonantQuizQuestion"),
    .verdict = verdict("ConsonantQuizVerdict"),
    .controls = "ConsonantQuiz",
    .groups = ConsonantGroups,
    .answerSlots = { slot(0, "ConsonantQuizAnswer0"), slot(1, "ConsonantQuizAnswer1"),
        slot(2, "ConsonantQuizAnswer2") },
    .comparison
    = comparison("ConsonantQuizRightSyllable", "ConsonantQuizPlayChosen", "ConsonantQuizPlayRight"),
    .texts = Texts,
    .askFirst = true };
// Three slots are made although 물 문 fills only two, because the same slots serve every group and
// the others have three choices. The names of the controls all begin with the text in .controls,
// and a new control should keep to that.
constinit const ListeningQuiz FinalQuiz = { .page = nullptr,
    .key = "lesson2.finals",
    .question = question("FinalQuizQuestion"),
    .verdict = verdict("FinalQuizVerdict"),
    .controls = "FinalQuiz",
    .groups = FinalGroupsHeard,
    .answerSlots
    = { slot(0, "FinalQuizAnswer0"), slot(1, "FinalQuizAnswer1"), slot(2, "FinalQuizAnswer2") },
    .comparison = comparison("FinalQuizRightSyllable", "FinalQuizPlayChosen", "FinalQuizPlayRight"),
    .texts = Texts,
    .askFirst = true };

} // namespace lesson::content::lesson2
