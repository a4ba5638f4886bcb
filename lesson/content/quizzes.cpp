// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/quizzes.h"

#include "lesson/content/assetnames.h"
#include "lesson/content/letters.h"

#include "hangul/jamounicode.h"

#include <stdexcept>

namespace lesson::content {

std::string QuizAnswer::recording() const
{
    const auto stems = splitSyllableStem(stem);
    if (!stems)
        throw std::logic_error(std::string("no syllable ") + stem);
    return syllableRecording(stems->consonant, stems->vowel);
}

namespace {

constexpr Look Instruction { 12, true, false, hangul::clNavy };
constexpr const char* QuestionHint = "聞き取り問題の出題";

// An answer of the vowel quiz under the picture of its syllable. The eight
// share one caption; the picture above tells them apart.
constexpr QuizAnswer vowel(const char* button, Box box, const char* stem, const char* name,
    Box pictureBox, const char* path)
{
    return { { .name = button, .box = box, .caption = "これかな？" }, stem,
        { .name = name, .box = pictureBox, .kind = Kind::Picture, .picture = path } };
}

// A picture button of a syllable grid, showing the syllable it answers.
constexpr QuizAnswer syllable(const char* button, Box box, const char* stem, const char* path)
{
    return { { .name = button, .box = box, .kind = Kind::PictureButton, .picture = path }, stem };
}

constexpr Control question(const char* name, Box box)
{
    return { .name = name, .box = box, .caption = "出題", .hint = QuestionHint };
}

// The verdict labels start empty: their width leaves room for the longest.
constexpr Control feedback(const char* name, Box box, Look look = { 12, true })
{
    return { .name = name, .box = box, .look = look, .kind = Kind::Label };
}

constexpr Control instruction(const char* name, int left, int top, const char* text)
{
    return { .name = name,
        .box = { left, top, 300, 16 },
        .caption = text,
        .look = Instruction,
        .kind = Kind::Label };
}

const QuizAnswer VowelAnswers[] = {
    vowel("Button11", { 32, 144, 72, 17 }, "qa", "Image10", { 32, 72, 72, 72 }, "Images\\qa.bmp"),
    vowel(
        "Button12", { 144, 144, 72, 17 }, "qeo", "Image11", { 144, 72, 72, 72 }, "Images\\qeo.bmp"),
    vowel("Button13", { 256, 144, 72, 17 }, "qo", "Image12", { 256, 72, 72, 72 }, "Images\\qo.bmp"),
    vowel("Button14", { 368, 144, 72, 17 }, "qu", "Image13", { 368, 72, 72, 72 }, "Images\\qu.bmp"),
    vowel(
        "Button15", { 32, 248, 72, 17 }, "qeu", "Image14", { 32, 176, 72, 72 }, "Images\\qeu.bmp"),
    vowel(
        "Button16", { 144, 248, 72, 17 }, "qi", "Image15", { 144, 176, 72, 72 }, "Images\\qi.bmp"),
    vowel("Button17", { 256, 248, 72, 17 }, "qae", "Image16", { 256, 176, 72, 72 },
        "Images\\qae.bmp"),
    vowel(
        "Button18", { 368, 248, 72, 17 }, "qe", "Image17", { 368, 176, 72, 72 }, "Images\\qe.bmp"),
};

const QuizAnswer LabialAnswers[] = {
    syllable("BitBtn1", { 16, 128, 33, 33 }, "mi", "Images\\mi.bmp"),
    syllable("BitBtn2", { 64, 128, 33, 33 }, "ma", "Images\\ma.bmp"),
    syllable("BitBtn3", { 112, 128, 33, 33 }, "mae", "Images\\mae.bmp"),
    syllable("BitBtn4", { 160, 128, 33, 33 }, "meo", "Images\\meo.bmp"),
    syllable("BitBtn5", { 208, 128, 33, 33 }, "me", "Images\\me.bmp"),
    syllable("BitBtn6", { 256, 128, 33, 33 }, "meu", "Images\\meu.bmp"),
    syllable("BitBtn7", { 304, 128, 33, 33 }, "mo", "Images\\mo.bmp"),
    syllable("BitBtn8", { 352, 128, 33, 33 }, "mu", "Images\\mu.bmp"),
    syllable("BitBtn9", { 16, 168, 33, 33 }, "bi", "Images\\bi.bmp"),
    syllable("BitBtn10", { 64, 168, 33, 33 }, "ba", "Images\\ba.bmp"),
    syllable("BitBtn11", { 112, 168, 33, 33 }, "bae", "Images\\bae.bmp"),
    syllable("BitBtn12", { 160, 168, 33, 33 }, "beo", "Images\\beo.bmp"),
    syllable("BitBtn13", { 208, 168, 33, 33 }, "be", "Images\\be.bmp"),
    syllable("BitBtn14", { 256, 168, 33, 33 }, "beu", "Images\\beu.bmp"),
    syllable("BitBtn15", { 304, 168, 33, 33 }, "bo", "Images\\bo.bmp"),
    syllable("BitBtn16", { 352, 168, 33, 33 }, "bu", "Images\\bu.bmp"),
    syllable("BitBtn17", { 16, 208, 33, 33 }, "pi", "Images\\pi.bmp"),
    syllable("BitBtn18", { 64, 208, 33, 33 }, "pa", "Images\\pa.bmp"),
    syllable("BitBtn19", { 112, 208, 33, 33 }, "pae", "Images\\pae.bmp"),
    syllable("BitBtn20", { 160, 208, 33, 33 }, "peo", "Images\\peo.bmp"),
    syllable("BitBtn21", { 208, 208, 33, 33 }, "pe", "Images\\pe.bmp"),
    syllable("BitBtn22", { 256, 208, 33, 33 }, "peu", "Images\\peu.bmp"),
    syllable("BitBtn23", { 304, 208, 33, 33 }, "po", "Images\\po.bmp"),
    syllable("BitBtn24", { 352, 208, 33, 33 }, "pu", "Images\\pu.bmp"),
};

const QuizAnswer AlveolarAnswers[] = {
    syllable("BitBtn25", { 8, 136, 33, 33 }, "ni", "Images\\ni.bmp"),
    syllable("BitBtn26", { 56, 136, 33, 33 }, "na", "Images\\na.bmp"),
    syllable("BitBtn27", { 104, 136, 33, 33 }, "nae", "Images\\nae.bmp"),
    syllable("BitBtn28", { 152, 136, 33, 33 }, "neo", "Images\\neo.bmp"),
    syllable("BitBtn29", { 200, 136, 33, 33 }, "ne", "Images\\ne.bmp"),
    syllable("BitBtn30", { 248, 136, 33, 33 }, "neu", "Images\\neu.bmp"),
    syllable("BitBtn31", { 296, 136, 33, 33 }, "no", "Images\\no.bmp"),
    syllable("BitBtn32", { 344, 136, 33, 33 }, "nu", "Images\\nu.bmp"),
    syllable("BitBtn33", { 8, 176, 33, 33 }, "di", "Images\\di.bmp"),
    syllable("BitBtn34", { 56, 176, 33, 33 }, "da", "Images\\da.bmp"),
    syllable("BitBtn35", { 104, 176, 33, 33 }, "dae", "Images\\dae.bmp"),
    syllable("BitBtn36", { 152, 176, 33, 33 }, "deo", "Images\\deo.bmp"),
    syllable("BitBtn37", { 200, 176, 33, 33 }, "de", "Images\\de.bmp"),
    syllable("BitBtn38", { 248, 176, 33, 33 }, "deu", "Images\\deu.bmp"),
    syllable("BitBtn39", { 296, 176, 33, 33 }, "do", "Images\\do.bmp"),
    syllable("BitBtn40", { 344, 176, 33, 33 }, "du", "Images\\du.bmp"),
    syllable("BitBtn41", { 8, 216, 33, 33 }, "ti", "Images\\ti.bmp"),
    syllable("BitBtn42", { 56, 216, 33, 33 }, "ta", "Images\\ta.bmp"),
    syllable("BitBtn43", { 104, 216, 33, 33 }, "tae", "Images\\tae.bmp"),
    syllable("BitBtn44", { 152, 216, 33, 33 }, "teo", "Images\\teo.bmp"),
    syllable("BitBtn45", { 200, 216, 33, 33 }, "te", "Images\\te.bmp"),
    syllable("BitBtn46", { 248, 216, 33, 33 }, "teu", "Images\\teu.bmp"),
    syllable("BitBtn47", { 296, 216, 33, 33 }, "to", "Images\\to.bmp"),
    syllable("BitBtn48", { 344, 216, 33, 33 }, "tu", "Images\\tu.bmp"),
    syllable("BitBtn49", { 8, 256, 33, 33 }, "ri", "Images\\ri.bmp"),
    syllable("BitBtn50", { 56, 256, 33, 33 }, "ra", "Images\\ra.bmp"),
    syllable("BitBtn51", { 104, 256, 33, 33 }, "rae", "Images\\rae.bmp"),
    syllable("BitBtn52", { 152, 256, 33, 33 }, "reo", "Images\\reo.bmp"),
    syllable("BitBtn53", { 200, 256, 33, 33 }, "re", "Images\\re.bmp"),
    syllable("BitBtn54", { 248, 256, 33, 33 }, "reu", "Images\\reu.bmp"),
    syllable("BitBtn55", { 296, 256, 33, 33 }, "ro", "Images\\ro.bmp"),
    syllable("BitBtn56", { 344, 256, 33, 33 }, "ru", "Images\\ru.bmp"),
};

const QuizAnswer PalatalAnswers[] = {
    syllable("BitBtn57", { 16, 128, 33, 33 }, "si", "Images\\si.bmp"),
    syllable("BitBtn58", { 64, 128, 33, 33 }, "sa", "Images\\sa.bmp"),
    syllable("BitBtn59", { 112, 128, 33, 33 }, "sae", "Images\\sae.bmp"),
    syllable("BitBtn60", { 160, 128, 33, 33 }, "seo", "Images\\seo.bmp"),
    syllable("BitBtn61", { 208, 128, 33, 33 }, "se", "Images\\se.bmp"),
    syllable("BitBtn62", { 256, 128, 33, 33 }, "seu", "Images\\seu.bmp"),
    syllable("BitBtn63", { 304, 128, 33, 33 }, "so", "Images\\so.bmp"),
    syllable("BitBtn64", { 352, 128, 33, 33 }, "su", "Images\\su.bmp"),
    syllable("BitBtn65", { 16, 168, 33, 33 }, "ji", "Images\\ji.bmp"),
    syllable("BitBtn66", { 64, 168, 33, 33 }, "ja", "Images\\ja.bmp"),
    syllable("BitBtn67", { 112, 168, 33, 33 }, "jae", "Images\\jae.bmp"),
    syllable("BitBtn68", { 160, 168, 33, 33 }, "jeo", "Images\\jeo.bmp"),
    syllable("BitBtn69", { 208, 168, 33, 33 }, "je", "Images\\je.bmp"),
    syllable("BitBtn70", { 256, 168, 33, 33 }, "jeu", "Images\\jeu.bmp"),
    syllable("BitBtn71", { 304, 168, 33, 33 }, "jo", "Images\\jo.bmp"),
    syllable("BitBtn72", { 352, 168, 33, 33 }, "ju", "Images\\ju.bmp"),
    syllable("BitBtn73", { 16, 208, 33, 33 }, "ci", "Images\\ci.bmp"),
    syllable("BitBtn74", { 64, 208, 33, 33 }, "ca", "Images\\ca.bmp"),
    syllable("BitBtn75", { 112, 208, 33, 33 }, "cae", "Images\\cae.bmp"),
    syllable("BitBtn76", { 160, 208, 33, 33 }, "ceo", "Images\\ceo.bmp"),
    syllable("BitBtn77", { 208, 208, 33, 33 }, "ce", "Images\\ce.bmp"),
    syllable("BitBtn78", { 256, 208, 33, 33 }, "ceu", "Images\\ceu.bmp"),
    syllable("BitBtn79", { 304, 208, 33, 33 }, "co", "Images\\co.bmp"),
    syllable("BitBtn80", { 352, 208, 33, 33 }, "cu", "Images\\cu.bmp"),
};

const QuizAnswer VelarGlottalAnswers[] = {
    syllable("BitBtn81", { 16, 128, 33, 33 }, "gi", "Images\\gi.bmp"),
    syllable("BitBtn82", { 64, 128, 33, 33 }, "ga", "Images\\ga.bmp"),
    syllable("BitBtn83", { 112, 128, 33, 33 }, "gae", "Images\\gae.bmp"),
    syllable("BitBtn84", { 160, 128, 33, 33 }, "geo", "Images\\geo.bmp"),
    syllable("BitBtn85", { 208, 128, 33, 33 }, "ge", "Images\\ge.bmp"),
    syllable("BitBtn86", { 256, 128, 33, 33 }, "geu", "Images\\geu.bmp"),
    syllable("BitBtn87", { 304, 128, 33, 33 }, "go", "Images\\go.bmp"),
    syllable("BitBtn88", { 352, 128, 33, 33 }, "gu", "Images\\gu.bmp"),
    syllable("BitBtn89", { 16, 168, 33, 33 }, "ki", "Images\\ki.bmp"),
    syllable("BitBtn90", { 64, 168, 33, 33 }, "ka", "Images\\ka.bmp"),
    syllable("BitBtn91", { 112, 168, 33, 33 }, "kae", "Images\\kae.bmp"),
    syllable("BitBtn92", { 160, 168, 33, 33 }, "keo", "Images\\keo.bmp"),
    syllable("BitBtn93", { 208, 168, 33, 33 }, "ke", "Images\\ke.bmp"),
    syllable("BitBtn94", { 256, 168, 33, 33 }, "keu", "Images\\keu.bmp"),
    syllable("BitBtn95", { 304, 168, 33, 33 }, "ko", "Images\\ko.bmp"),
    syllable("BitBtn96", { 352, 168, 33, 33 }, "ku", "Images\\ku.bmp"),
    syllable("BitBtn97", { 16, 208, 33, 33 }, "hi", "Images\\hi.bmp"),
    syllable("BitBtn98", { 64, 208, 33, 33 }, "ha", "Images\\ha.bmp"),
    syllable("BitBtn99", { 112, 208, 33, 33 }, "hae", "Images\\hae.bmp"),
    syllable("BitBtn100", { 160, 208, 33, 33 }, "heo", "Images\\heo.bmp"),
    syllable("BitBtn101", { 208, 208, 33, 33 }, "he", "Images\\he.bmp"),
    syllable("BitBtn102", { 256, 208, 33, 33 }, "heu", "Images\\heu.bmp"),
    syllable("BitBtn103", { 304, 208, 33, 33 }, "ho", "Images\\ho.bmp"),
    syllable("BitBtn104", { 352, 208, 33, 33 }, "hu", "Images\\hu.bmp"),
};

const char* const HearSound = "出題ボタンを押すと，音が聞こえます。";
const char* const ReplayHint = "（プレイヤーのボタンを押すと何度も確認できます）";
const char* const ClickSound = "聞こえた音のボタンをクリックすると正誤が判定されます";

const Control VowelInstructions[] = {
    instruction("Label2", 32, 8, "出題ボタンを押すと，母音が聞こえます。"),
    instruction("Label3", 32, 24, ReplayHint),
    instruction("Label4", 32, 40, "聞こえた母音の下のボタンをクリックすると正誤が判定されます。"),
};
const Control LabialInstructions[] = {
    instruction("Label9", 16, 248, HearSound),
    instruction("Label10", 16, 264, ReplayHint),
    instruction("Label11", 16, 280, ClickSound),
};
const Control PalatalInstructions[] = {
    instruction("Label17", 16, 248, HearSound),
    instruction("Label18", 16, 264, ReplayHint),
    instruction("Label19", 16, 280, ClickSound),
};
const Control VelarGlottalInstructions[] = {
    instruction("Label23", 16, 248, HearSound),
    instruction("Label24", 16, 264, ReplayHint),
    instruction("Label25", 16, 280, ClickSound),
};

} // namespace

// 歯茎音 has no instructions: its fourth grid row stands where they would.
const std::array<ListeningQuiz, 5> ListeningQuizzes = { {
    { "TabSheet2", "lesson1.vowels", question("Button10", { 432, 16, 73, 25 }),
        feedback("Label5", { 464, 106, 80, 20 }, { 16, true }), VowelAnswers, VowelInstructions },
    { "TabSheet3", "lesson1.lips", question("Button113", { 400, 256, 75, 25 }),
        feedback("Label20", { 424, 176, 80, 16 }), LabialAnswers, LabialInstructions },
    { "TabSheet6", "lesson1.gums", question("Button116", { 400, 248, 75, 25 }),
        feedback("Label15", { 408, 184, 80, 16 }), AlveolarAnswers, {} },
    { "TabSheet8", "lesson1.palate", question("Button117", { 408, 248, 75, 25 }),
        feedback("Label21", { 416, 160, 80, 16 }), PalatalAnswers, PalatalInstructions },
    { "TabSheet10", "lesson1.velars", question("Button128", { 408, 248, 75, 25 }),
        feedback("Label26", { 432, 176, 80, 16 }, { 12, false }), VelarGlottalAnswers,
        VelarGlottalInstructions },
} };

int ListeningQuiz::questionCount() const
{
    if (groups.empty())
        return int(answers.size());
    int n = 0;
    for (const ChoiceGroup& g : groups)
        n += g.size();
    return n;
}

QuizSyllable ListeningQuiz::syllable(int k) const
{
    if (!groups.empty()) {
        const Choice& choice = answerOf(k);
        return { choice.item.hangul, choice.item.coded, choice.item.recording, choice.picture };
    }
    if (k < 0 || std::size_t(k) >= answers.size())
        throw std::out_of_range("no question " + std::to_string(k));
    const QuizAnswer& answer = answers[std::size_t(k)];
    const auto stems = splitSyllableStem(answer.stem);
    if (!stems)
        throw std::logic_error(std::string("no syllable ") + answer.stem);
    const std::string coded = syllableCode(stems->consonant, stems->vowel);
    return { hangul::decodeJamo(coded), coded, answer.recording(),
        answer.picture.name ? answer.picture.picture : answer.button.picture };
}

const ChoiceGroup& ListeningQuiz::groupOf(int k) const
{
    return *locate(k).first;
}

const Choice& ListeningQuiz::answerOf(int k) const
{
    const auto [group, i] = locate(k);
    return group->choices[std::size_t(i)];
}

std::pair<const ChoiceGroup*, int> ListeningQuiz::locate(int k) const
{
    const int question = k;
    for (const ChoiceGroup& g : groups) {
        if (k >= 0 && k < g.size())
            return { &g, k };
        k -= g.size();
    }
    throw std::out_of_range("no question " + std::to_string(question));
}

} // namespace lesson::content
