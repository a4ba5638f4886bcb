// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/lesson2/letters.h"

namespace lesson::content::lesson2 {

// clang-format off
const std::array<NewLetter, 18> NewLetters = {{
    {"ya", "ㅑ", '\xB2'},
    {"yeo", "ㅕ", '\xB6'},
    {"yo", "ㅛ", '\xBC'},
    {"yu", "ㅠ", '\xC1'},
    {"yae", "ㅒ", '\xB3'},
    {"ye", "ㅖ", '\xB7'},
    {"wa", "ㅘ", '\xB9'},
    {"wae", "ㅙ", '\xBA'},
    {"oe", "ㅚ", '\xBB'},
    {"wo", "ㅝ", '\xBE'},
    {"we", "ㅞ", '\xBF'},
    {"wi", "ㅟ", '\xC0'},
    {"ui", "ㅢ", '\xC3'},
    {"gg", "ㄲ", '\x60'},
    {"dd", "ㄸ", '\x7E'},
    {"bb", "ㅃ", '\xA4'},
    {"ss", "ㅆ", '\xA6'},
    {"jj", "ㅉ", '\xA9'},
}};
// clang-format on

const NewLetter* findNewLetter(std::string_view stem)
{
    // The comparison is by text, not by pointer, so the stem may come from any buffer. The stems
    // in the table are distinct, so the first hit is the only one, and the pointer returned stays
    // valid for the whole run because it points into NewLetters.
    for (const NewLetter& l : NewLetters)
        if (stem == l.stem)
            return &l;
    // Stems of the basic letters, such as "a" or "g", end here too, as does a recording's
    // spelling: "gg" finds ㄲ but "kka" does not. Callers must test for null.
    return nullptr;
}

namespace {

constexpr const char* ButtonHint = "筆順と発音を示す";

// A button of a stacked column: the column gives its box and its picture's.
constexpr Demonstration shown(const char* button, const char* letter, const char* stem,
    const char* picture, const char* caption, Item sound)
{
    return { { .name = button, .box = {}, .caption = caption, .hint = ButtonHint }, stem,
        { .name = letter, .box = {}, .kind = Kind::Picture, .picture = picture }, sound };
}

// The stage, 105 pixels square at the right of a 500-pixel scrolled page; the
// column sets its top. It reads as 筆順 until a letter is shown.
constexpr Control stage(const char* name)
{
    return { .name = name, .box = { 387, 0, 105, 105 }, .caption = "筆順", .kind = Kind::Stage };
}

// The texts across the scrolled page, 8 pixels in from either side.
constexpr PageTexts Texts { .at = { 8, 6 }, .width = 484, .gap = 8, .scroll = &LessonScroll };

// Letters 24 pixels square at the texts' left, the buttons 8 pixels past them
// and 12 short of the stage.
constexpr ButtonColumn Column { .gap = 6,
    .letterLeft = 8,
    .letterSize = 24,
    .buttonLeft = 40,
    .buttonWidth = 335,
    .minHeight = 25,
    .padding = { 16, 10 } };

// Lines of 24 pixels, each with a 17-pixel speaker at the texts' left and its
// Korean in a box 8 pixels past the speakers.
constexpr DemonstrationRows rowsOf(
    const char* caption, std::span<const Item> examples, std::span<const ChoiceGroup> comparisons)
{
    return { .caption = caption,
        .look = { .pixels = 12, .bold = true, .colour = hangul::clNavy },
        .exampleHint = "発音が聞けます",
        .comparisonHint = "横一列の発音が聞けます",
        .examples = examples,
        .comparisons = comparisons,
        .captionGap = 4,
        .line = 24,
        .speakerLeft = 8,
        .speakerSize = 17,
        .boxLeft = 33,
        .inset = { 4, 4 },
        .boxMargin = 4,
        .pitch = 32,
        .pauseMs = 500,
        .meaningGap = 8,
        .meaningTop = 5,
        .meaningHeight = 16 };
}

// clang-format off
const Demonstration YVowelButtons[] = {
    shown("YVowelsButton0", "YVowelsLetter0", "ya", "Images\\ya.bmp",
        "日本語の「ヤ」でよい。筆順は縦→横→横",
        {"야", "\xA7\xB2", "", "", "", "Sounds\\l2_ya.wav"}),
    shown("YVowelsButton1", "YVowelsLetter1", "yeo", "Images\\yeo.bmp",
        "ㅓの前に軽く「イ」を付けて「ヨ」と言う。口は大きく開ける。筆順は横→横→縦",
        {"여", "\xA7\xB6", "", "", "", "Sounds\\l2_yeo.wav"}),
    shown("YVowelsButton2", "YVowelsLetter2", "yo", "Images\\yo.bmp",
        "唇を丸めて「ヨ」と言う。筆順は縦→縦→横",
        {"요", "\xA7\xBC", "", "", "", "Sounds\\l2_yo.wav"}),
    shown("YVowelsButton3", "YVowelsLetter3", "yu", "Images\\yu.bmp",
        "唇を丸めて「ユ」と言う。筆順は横→縦→縦",
        {"유", "\xA7\xC1", "", "", "", "Sounds\\l2_yu.wav"}),
    shown("YVowelsButton4", "YVowelsLetter4", "yae", "Images\\yae.bmp",
        "ㅐの前に軽く「イ」を付ける。今はㅖと同じく「イェ」。筆順は縦→横→横→縦",
        {"얘", "\xA7\xB3", "", "", "", "Sounds\\l2_yae.wav"}),
    shown("YVowelsButton5", "YVowelsLetter5", "ye", "Images\\ye.bmp",
        "日本語の「イェ」でよい。筆順は横→横→縦→縦",
        {"예", "\xA7\xB7", "", "", "", "Sounds\\l2_ye.wav"}),
};
// 왜 and 외 override the engine's said forms (the standard's 왜, 외) with 웨:
// the page teaches ㅙ ㅚ ㅞ as the one sound of today's Seoul speech and
// records the three alike, from one said form.
const Demonstration DiphthongButtons[] = {
    shown("DiphthongsButton0", "DiphthongsLetter0", "wa", "Images\\wa.bmp",
        "ㅗからㅏへ一息で「ワ」と言う。筆順はㅗ→ㅏ",
        {"와", "\xA7\xB9", "", "", "", "Sounds\\l2_wa.wav"}),
    shown("DiphthongsButton1", "DiphthongsLetter1", "wae", "Images\\wae.bmp",
        "「ウェ」と言う。今はㅚ・ㅞと同じ音。筆順はㅗ→ㅐ",
        {"왜", "\xA7\xBA", "", "웨", "\xA7\xBF", "Sounds\\l2_wae.wav"}),
    shown("DiphthongsButton2", "DiphthongsLetter2", "oe", "Images\\oe.bmp",
        "形はㅗとㅣだが，今は「ウェ」と言う。筆順はㅗ→ㅣ",
        {"외", "\xA7\xBB", "", "웨", "\xA7\xBF", "Sounds\\l2_oe.wav"}),
    shown("DiphthongsButton3", "DiphthongsLetter3", "wo", "Images\\wo.bmp",
        "ㅜからㅓへ一息で「ウォ」と言う。筆順はㅜ→ㅓ",
        {"워", "\xA7\xBE", "", "", "", "Sounds\\l2_wo.wav"}),
    shown("DiphthongsButton4", "DiphthongsLetter4", "we", "Images\\we.bmp",
        "「ウェ」と言う。ㅙ・ㅚと同じ音。筆順はㅜ→ㅔ",
        {"웨", "\xA7\xBF", "", "", "", "Sounds\\l2_we.wav"}),
    shown("DiphthongsButton5", "DiphthongsLetter5", "wi", "Images\\wi.bmp",
        "唇を丸めてから一息で「ウィ」と言う。筆順はㅜ→ㅣ",
        {"위", "\xA7\xC0", "", "", "", "Sounds\\l2_wi.wav"}),
    shown("DiphthongsButton6", "DiphthongsLetter6", "ui", "Images\\ui.bmp",
        "唇を横に引いたまま，ㅡからㅣへ一息で移る。筆順はㅡ→ㅣ",
        {"의", "\xA7\xC3", "", "", "", "Sounds\\l2_ui.wav"}),
};
const Demonstration TenseButtons[] = {
    shown("TenseLettersButton0", "TenseLettersLetter0", "gg", "Images\\gg.bmp",
        "ㄱを二つ並べて濃音を表す。喉を詰め，息を出さずに「ッカ」。筆順はㄱ→ㄱ",
        {"까", "\x60\xB0", "", "", "", "Sounds\\l2_kka.wav"}),
    shown("TenseLettersButton1", "TenseLettersLetter1", "dd", "Images\\dd.bmp",
        "ㄷを二つ並べて濃音を表す。喉を詰め，息を出さずに「ッタ」。筆順はㄷ→ㄷ",
        {"따", "\x7E\xB0", "", "", "", "Sounds\\l2_tta.wav"}),
    shown("TenseLettersButton2", "TenseLettersLetter2", "bb", "Images\\bb.bmp",
        "ㅂを二つ並べて濃音を表す。喉を詰め，息を出さずに「ッパ」。筆順はㅂ→ㅂ",
        {"빠", "\xA4\xB0", "", "", "", "Sounds\\l2_ppa.wav"}),
    shown("TenseLettersButton3", "TenseLettersLetter3", "ss", "Images\\ss.bmp",
        "ㅅを二つ並べて濃音を表す。喉を詰め，鋭く「ッサ」。筆順はㅅ→ㅅ",
        {"싸", "\xA6\xB0", "", "", "", "Sounds\\l2_ssa.wav"}),
    shown("TenseLettersButton4", "TenseLettersLetter4", "jj", "Images\\jj.bmp",
        "ㅈを二つ並べて濃音を表す。喉を詰め，息を出さずに「ッチャ」。筆順はㅈ→ㅈ",
        {"짜", "\xA9\xB0", "", "", "", "Sounds\\l2_jja.wav"}),
};

// The ways ㅢ is said.
const Item UiWords[] = {
    {"의사", "\xA7\xC3\xA5\xB0", "医者", "", "", "Sounds\\l2_uisa.wav"},
    {"희망", "\xAE\xC3\xA2\xB0\xD9", "希望", "", "", "Sounds\\l2_huimang.wav"},
    {"회의", "\xAE\xBB\xA7\xC3", "会議", "", "", "Sounds\\l2_hoeui.wav"},
    {"우리의", "\xA7\xBD\xA1\xC4\xA7\xC3", "私たちの", "", "", "Sounds\\l2_uriui.wav"},
};
// clang-format on

const DemonstrationRows UiRows = rowsOf(
    "子音の付かない語頭は[의]（의사）。子音が付くと[이]（희망[히망]）。語頭以外は[의]，[이]も可"
    "（회의[회의／회이]）。助詞「～の」は[의]，[에]も可",
    UiWords, {});

// The pitch cue: 가 다 바 자 start low, the aspirated and tense ones high, and
// so do 사 and 싸.
const DemonstrationRows TenseRows
    = rowsOf("聞き比べ：ㄱ ㄷ ㅂ ㅈは低く，激音と濃音，ㅅは高く始まる", {}, ConsonantQuiz.groups);

} // namespace

const DemonstrationPage YVowelPage = { .page = nullptr,
    .stage = stage("YVowelsStage"),
    .autoSize = false,
    .buttons = YVowelButtons,
    .labels = {},
    .name = "YVowels",
    .texts = &Texts,
    .column = &Column };

const DemonstrationPage DiphthongPage = { .page = nullptr,
    .stage = stage("DiphthongsStage"),
    .autoSize = false,
    .buttons = DiphthongButtons,
    .labels = {},
    .name = "Diphthongs",
    .texts = &Texts,
    .column = &Column,
    .rows = &UiRows };

const DemonstrationPage TensePage = { .page = nullptr,
    .stage = stage("TenseLettersStage"),
    .autoSize = false,
    .buttons = TenseButtons,
    .labels = {},
    .name = "TenseLetters",
    .texts = &Texts,
    .column = &Column,
    .rows = &TenseRows };

} // namespace lesson::content::lesson2
