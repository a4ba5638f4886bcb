// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/similarwords.h"

namespace lesson::content {

namespace {

// Lays out the similar words exercise as constant data: three column paint boxes, and twelve rows
// that each join a speaker button to two or three words and their meaning labels. The table at the
// end ties these to a tab sheet and a row pitch; it holds spans, not copies, so the arrays have to
// live as long as it does, which namespace scope ensures. The labels carry no caption, since the
// meaning stands in the word's item. Buttons, labels, column boxes and pitch repeat the same
// geometry and must be changed together.
const std::array<Control, 3> SimilarColumns = { {
    { "PaintBox20", { 32, 8, 49, 281 } },
    { "PaintBox21", { 200, 8, 57, 281 } },
    { "PaintBox22", { 368, 8, 41, 281 } },
} };

// The hint says that the button plays the horizontal row, so it goes on the speaker buttons and
// not on the meaning labels, whose own hint is empty. In a Control the hint is the fourth value,
// after name, box and caption.
constexpr const char* PlaysTheRow = "横一列の発音が聞けます";
// A word's meaning beside it in navy bold; underlined, a Sino-Korean word.
constexpr Look Meaning { 12, true, false, hangul::clNavy };
// Only the third value, the underline, differs from Meaning. Nothing here works out a word's
// origin: each label is given its look directly, so a new word needs the right one chosen. In the
// first row 処理 takes Underlined while あちらへ takes Meaning.
constexpr Look Underlined { 12, true, true, hangul::clNavy };

// Each row: its speaker button (BitBtn129 has no hint: it follows the page's
// hint setting, which is off), then its words with their meanings.
// clang-format off
const std::array<SimilarRow, 12> SimilarRows = {{
    {{"BitBtn119", {8, 8, 17, 17}, "", PlaysTheRow}, {{
        {{"저리", "\xA8\xB4\xA1\xC4", "あちらへ", "", "", "Sounds\\jeori.wav"}, {"Label29", {88, 8, 0, 13}, "", "", Meaning}},
        {{"처리", "\xAA\xB4\xA1\xC4", "処理", "", "", "Sounds\\ceori.wav"}, {"Label41", {264, 8, 0, 13}, "", "", Underlined}},
        {{"조리", "\xA8\xB8\xA1\xC4", "調理", "", "", "Sounds\\jori.wav"}, {"Label53", {416, 8, 0, 13}, "", "", Underlined}},
    }}},
    {{"BitBtn120", {8, 32, 17, 17}, "", PlaysTheRow}, {{
        {{"커피", "\xAB\xB4\xAD\xC4", "コーヒー", "", "", "Sounds\\keopi.wav"}, {"Label30", {88, 32, 0, 13}, "", "", Meaning}},
        {{"코피", "\xAB\xB8\xAD\xC4", "鼻血", "", "", "Sounds\\kopi.wav"}, {"Label42", {264, 32, 0, 13}, "", "", Meaning}},
        {{"카피", "\xAB\xB0\xAD\xC4", "コピー", "", "", "Sounds\\kapi.wav"}, {"Label54", {416, 32, 0, 13}, "", "", Meaning}},
    }}},
    {{"BitBtn121", {8, 56, 17, 17}, "", PlaysTheRow}, {{
        {{"가수", "\x5F\xB0\xA5\xBD", "歌手", "", "", "Sounds\\gasu.wav"}, {"Label31", {88, 56, 0, 13}, "", "", Underlined}},
        {{"가스", "\x5F\xB0\xA5\xC2", "ガス", "", "", "Sounds\\gaseu.wav"}, {"Label43", {264, 56, 0, 13}, "", "", Meaning}},
        {{"거수", "\x5F\xB4\xA5\xBD", "挙手", "", "", "Sounds\\geosu.wav"}, {"Label55", {416, 56, 0, 13}, "", "", Underlined}},
    }}},
    {{"BitBtn122", {8, 80, 17, 17}, "", PlaysTheRow}, {{
        {{"호수", "\xAE\xB8\xA5\xBD", "湖", "", "", "Sounds\\hosu.wav"}, {"Label32", {88, 80, 0, 13}, "", "", Meaning}},
        {{"호스", "\xAE\xB8\xA5\xC2", "ホース", "", "", "Sounds\\hoseu.wav"}, {"Label44", {264, 80, 0, 13}, "", "", Meaning}},
        {{"허수", "\xAE\xB4\xA5\xBD", "虚数", "", "", "Sounds\\heosu.wav"}, {"Label56", {416, 80, 0, 13}, "", "", Underlined}},
    }}},
    {{"BitBtn123", {8, 104, 17, 17}, "", PlaysTheRow}, {{
        {{"다이아", "\x7D\xB0\xA7\xC4\xA7\xB0", "ダイヤ", "", "", "Sounds\\daia.wav"}, {"Label33", {88, 104, 0, 13}, "", "", Meaning}},
        {{"타이어", "\xAC\xB0\xA7\xC4\xA7\xB4", "タイヤ", "", "", "Sounds\\taieo.wav"}, {"Label45", {264, 104, 0, 13}, "", "", Meaning}},
    }}},
    {{"BitBtn124", {8, 128, 17, 17}, "", PlaysTheRow}, {{
        {{"구리", "\x5F\xBD\xA1\xC4", "銅", "", "", "Sounds\\guri.wav"}, {"Label34", {88, 128, 0, 13}, "", "", Meaning}},
        {{"그리", "\x5F\xC2\xA1\xC4", "さほど", "", "", "Sounds\\geuri.wav"}, {"Label46", {264, 128, 0, 13}, "", "", Meaning}},
    }}},
    {{"BitBtn125", {8, 152, 17, 17}, "", PlaysTheRow}, {{
        {{"비로", "\xA3\xC4\xA1\xB8", "ほうきで", "", "", "Sounds\\biro.wav"}, {"Label35", {88, 152, 0, 13}, "", "", Meaning}},
        {{"피로", "\xAD\xC4\xA1\xB8", "疲労", "", "", "Sounds\\piro.wav"}, {"Label47", {264, 152, 0, 13}, "", "", Underlined}},
    }}},
    {{"BitBtn126", {8, 176, 17, 17}, "", PlaysTheRow}, {{
        {{"비해", "\xA3\xC4\xAE\xB1", "比べて", "", "", "Sounds\\bihae.wav"}, {"Label36", {88, 176, 0, 13}, "", "", Meaning}},
        {{"피해", "\xAD\xC4\xAE\xB1", "被害", "", "", "Sounds\\pihae.wav"}, {"Label48", {264, 176, 0, 13}, "", "", Underlined}},
    }}},
    {{"BitBtn127", {8, 200, 17, 17}, "", PlaysTheRow}, {{
        {{"서리", "\xA5\xB4\xA1\xC4", "霜", "", "", "Sounds\\seori.wav"}, {"Label37", {88, 200, 0, 13}, "", "", Meaning}},
        {{"소리", "\xA5\xB8\xA1\xC4", "声・音", "", "", "Sounds\\sori.wav"}, {"Label49", {264, 200, 0, 13}, "", "", Meaning}},
    }}},
    {{"BitBtn128", {8, 224, 17, 17}, "", PlaysTheRow}, {{
        {{"개시", "\x5F\xB1\xA5\xC4", "開始", "", "", "Sounds\\gaesi.wav"}, {"Label38", {88, 224, 0, 13}, "", "", Underlined}},
        {{"게시", "\x5F\xB5\xA5\xC4", "掲示", "", "", "Sounds\\gesi.wav"}, {"Label50", {264, 224, 0, 13}, "", "", Underlined}},
    }}},
    {{"BitBtn129", {8, 248, 17, 17}, "", ""}, {{
        {{"버스", "\xA3\xB4\xA5\xC2", "バス", "", "", "Sounds\\beoseu.wav"}, {"Label39", {88, 248, 0, 13}, "", "", Meaning}},
        {{"보수", "\xA3\xB8\xA5\xBD", "保守・報酬", "", "", "Sounds\\bosu.wav"}, {"Label51", {264, 248, 0, 13}, "", "", Underlined}},
    }}},
    {{"BitBtn130", {8, 272, 17, 17}, "", PlaysTheRow}, {{
        {{"배수", "\xA3\xB1\xA5\xBD", "排水・配水", "", "", "Sounds\\baesu.wav"}, {"Label40", {88, 272, 0, 13}, "", "", Underlined}},
        {{"패스", "\xAD\xB1\xA5\xC2", "パス", "", "", "Sounds\\paeseu.wav"}, {"Label52", {264, 272, 0, 13}, "", "", Meaning}},
    }}},
}};
// clang-format on

} // namespace

// The pitch of 24 is the step between the button tops: row k has its button and labels at 8 + 24k,
// so the twelfth stands at 8 + 11 * 24 = 272. Its 17 pixel button ends at 289, just where the
// column boxes end, 8 + 281, so a further row needs taller boxes. The header's extern declaration
// gives this const object external linkage; without it the name would be local to this source.
const SimilarRowsTable SimilarWordsExercise = { "TabSheet16", SimilarRows, SimilarColumns, 24 };

} // namespace lesson::content
