// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/similarwords.h"

namespace lesson::content {

// Places twelve rows of words that sound alike in three columns of paint boxes. A row ties one
// speaker button to its words, and word k of the row lies in column k, its meaning 7 px right of
// that column's box: 32 + 49 + 7 = 88 for the first. Row r has its button and labels at y = 8 + 24
// * r, so the last is at 272 and its 17 px button ends at 289, the bottom of the boxes (8 + 281).
// Rows of two give no third initializer, which leaves its coded pointer null, and wordCount()
// tells them apart by that null.
const std::array<Control, 3> SimilarColumns = { {
    { "PaintBox20", { 32, 8, 49, 281 } },
    { "PaintBox21", { 200, 8, 57, 281 } },
    { "PaintBox22", { 368, 8, 41, 281 } },
} };

namespace {
// The hint of eleven of the twelve speaker buttons, given after an empty caption so that the
// button carries no text of its own. It speaks of the whole row because one click plays two or
// three recordings in turn, not a single word. A new row has to name it as well, unless it is to
// go without a hint like BitBtn129.
constexpr const char* PlaysTheRow = "横一列の発音が聞けます";
// A word's meaning beside it in navy bold; underlined, a Sino-Korean word.
constexpr Look Meaning { 12, true, false, hangul::clNavy };
// Differs from Meaning in the third member alone, so both kinds of gloss keep the same size,
// weight and colour. The look is chosen word by word, not row by row: in the first row あちらへ is
// plain while 処理 and 調理 are underlined. The word pages mark the same distinction by colour
// instead.
constexpr Look Underlined { 12, true, true, hangul::clNavy };
} // namespace

// Each row: its speaker button (BitBtn129 has no hint: it follows the page's
// hint setting, which is off), then its words with their meanings.
// clang-format off
const std::array<SimilarRow, 12> SimilarRows = {{
    {{"BitBtn119", {8, 8, 17, 17}, "", PlaysTheRow}, {{
        {"\xA8\xB4\xA1\xC4", {"Label29", {88, 8, 0, 13}, "あちらへ", "", Meaning}, "Sounds\\jeori.wav"},
        {"\xAA\xB4\xA1\xC4", {"Label41", {264, 8, 0, 13}, "処理", "", Underlined}, "Sounds\\ceori.wav"},
        {"\xA8\xB8\xA1\xC4", {"Label53", {416, 8, 0, 13}, "調理", "", Underlined}, "Sounds\\jori.wav"},
    }}},
    {{"BitBtn120", {8, 32, 17, 17}, "", PlaysTheRow}, {{
        {"\xAB\xB4\xAD\xC4", {"Label30", {88, 32, 0, 13}, "コーヒー", "", Meaning}, "Sounds\\keopi.wav"},
        {"\xAB\xB8\xAD\xC4", {"Label42", {264, 32, 0, 13}, "鼻血", "", Meaning}, "Sounds\\kopi.wav"},
        {"\xAB\xB0\xAD\xC4", {"Label54", {416, 32, 0, 13}, "コピー", "", Meaning}, "Sounds\\kapi.wav"},
    }}},
    {{"BitBtn121", {8, 56, 17, 17}, "", PlaysTheRow}, {{
        {"\x5F\xB0\xA5\xBD", {"Label31", {88, 56, 0, 13}, "歌手", "", Underlined}, "Sounds\\gasu.wav"},
        {"\x5F\xB0\xA5\xC2", {"Label43", {264, 56, 0, 13}, "ガス", "", Meaning}, "Sounds\\gaseu.wav"},
        {"\x5F\xB4\xA5\xBD", {"Label55", {416, 56, 0, 13}, "挙手", "", Underlined}, "Sounds\\geosu.wav"},
    }}},
    {{"BitBtn122", {8, 80, 17, 17}, "", PlaysTheRow}, {{
        {"\xAE\xB8\xA5\xBD", {"Label32", {88, 80, 0, 13}, "湖", "", Meaning}, "Sounds\\hosu.wav"},
        {"\xAE\xB8\xA5\xC2", {"Label44", {264, 80, 0, 13}, "ホース", "", Meaning}, "Sounds\\hoseu.wav"},
        {"\xAE\xB4\xA5\xBD", {"Label56", {416, 80, 0, 13}, "虚数", "", Underlined}, "Sounds\\heosu.wav"},
    }}},
    {{"BitBtn123", {8, 104, 17, 17}, "", PlaysTheRow}, {{
        {"\x7D\xB0\xA7\xC4\xA7\xB0", {"Label33", {88, 104, 0, 13}, "ダイヤ", "", Meaning}, "Sounds\\daia.wav"},
        {"\xAC\xB0\xA7\xC4\xA7\xB4", {"Label45", {264, 104, 0, 13}, "タイヤ", "", Meaning}, "Sounds\\taieo.wav"},
    }}},
    {{"BitBtn124", {8, 128, 17, 17}, "", PlaysTheRow}, {{
        {"\x5F\xBD\xA1\xC4", {"Label34", {88, 128, 0, 13}, "銅", "", Meaning}, "Sounds\\guri.wav"},
        {"\x5F\xC2\xA1\xC4", {"Label46", {264, 128, 0, 13}, "さほど", "", Meaning}, "Sounds\\geuri.wav"},
    }}},
    {{"BitBtn125", {8, 152, 17, 17}, "", PlaysTheRow}, {{
        {"\xA3\xC4\xA1\xB8", {"Label35", {88, 152, 0, 13}, "ほうきで", "", Meaning}, "Sounds\\biro.wav"},
        {"\xAD\xC4\xA1\xB8", {"Label47", {264, 152, 0, 13}, "疲労", "", Underlined}, "Sounds\\piro.wav"},
    }}},
    {{"BitBtn126", {8, 176, 17, 17}, "", PlaysTheRow}, {{
        {"\xA3\xC4\xAE\xB1", {"Label36", {88, 176, 0, 13}, "比べて", "", Meaning}, "Sounds\\bihae.wav"},
        {"\xAD\xC4\xAE\xB1", {"Label48", {264, 176, 0, 13}, "被害", "", Underlined}, "Sounds\\pihae.wav"},
    }}},
    {{"BitBtn127", {8, 200, 17, 17}, "", PlaysTheRow}, {{
        {"\xA5\xB4\xA1\xC4", {"Label37", {88, 200, 0, 13}, "霜", "", Meaning}, "Sounds\\seori.wav"},
        {"\xA5\xB8\xA1\xC4", {"Label49", {264, 200, 0, 13}, "声・音", "", Meaning}, "Sounds\\sori.wav"},
    }}},
    {{"BitBtn128", {8, 224, 17, 17}, "", PlaysTheRow}, {{
        {"\x5F\xB1\xA5\xC4", {"Label38", {88, 224, 0, 13}, "開始", "", Underlined}, "Sounds\\gaesi.wav"},
        {"\x5F\xB5\xA5\xC4", {"Label50", {264, 224, 0, 13}, "掲示", "", Underlined}, "Sounds\\gesi.wav"},
    }}},
    {{"BitBtn129", {8, 248, 17, 17}, "", ""}, {{
        {"\xA3\xB4\xA5\xC2", {"Label39", {88, 248, 0, 13}, "バス", "", Meaning}, "Sounds\\beoseu.wav"},
        {"\xA3\xB8\xA5\xBD", {"Label51", {264, 248, 0, 13}, "保守・報酬", "", Underlined}, "Sounds\\bosu.wav"},
    }}},
    {{"BitBtn130", {8, 272, 17, 17}, "", PlaysTheRow}, {{
        {"\xA3\xB1\xA5\xBD", {"Label40", {88, 272, 0, 13}, "排水・配水", "", Underlined}, "Sounds\\baesu.wav"},
        {"\xAD\xB1\xA5\xC2", {"Label52", {264, 272, 0, 13}, "パス", "", Meaning}, "Sounds\\paeseu.wav"},
    }}},
}};
// clang-format on

} // namespace lesson::content
