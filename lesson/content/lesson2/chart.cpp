// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/lesson2/chart.h"

namespace lesson::content::lesson2 {

namespace {

// Both charts scroll under their page's texts: every box below counts its top
// from the first line under them. Each column's cell stands in a 36-pixel
// pitch from 4 pixels into its box, drawn in the middle of its 32-pixel
// button; each row in a 37-pixel pitch. A block is the rows' buttons, 6
// pixels, the box and 16 pixels before the next.
const PageTexts Texts { { 8, 6 }, 484, 6, &LessonScroll };
const ChartHeads Heads { { 2, -20, 16, 16 }, { 12, true } };
// The offsets are taken from a cell's drawing: the first column draws at 12, so its button spans 4
// to 36, and the next one, from 48, spans 40 to 72. That leaves 4 pixels between buttons. Changing
// the width or the offset means changing the column positions and box widths with it.
const ChartCellButtons CellButtons { { -8, -8, 32, 33 }, "この音節だけを発音します" };

// Builds the button at the left of a chart row; only name, position and picture differ between
// rows. Its width of 45 fixes where the boxes start: 8 + 45 + 6 = 59. Its height of 35 leaves 2
// pixels before the next row of the 37-pixel pitch. The picture path is also what allPictures cuts
// the letter's stem from, so it must keep the form folder, backslash, stem, extension.
constexpr Control rowButton(const char* name, int left, int top, const char* picture)
{
    return { name, { left, top, 45, 35 }, "", "この行の音節を順に発音します", {},
        Kind::PictureButton, picture };
}

// A column's place in this list ties it to the items: entry n of each Tense_ row is the syllable
// with vowel n. Reordering or adding a vowel therefore means the same change in all five rows.
const ChartColumn TenseColumns[] = {
    { 12, "ㅏ" },
    { 48, "ㅐ" },
    { 84, "ㅓ" },
    { 120, "ㅔ" },
    { 156, "ㅗ" },
    { 192, "ㅜ" },
    { 228, "ㅡ" },
    { 264, "ㅣ" },
};
// The first four positions of the tense chart, so both charts can share one set of cell buttons.
// Each YVowel_ row holds its four syllables in this order.
const ChartColumn YVowelColumns[] = {
    { 12, "ㅑ" },
    { 48, "ㅕ" },
    { 84, "ㅛ" },
    { 120, "ㅠ" },
};
// The width is eight columns of 36 plus a margin of 4: the last button spans 256 to 288 in a box
// of 292. The height is five rows of 37, which is 185.
const Control TenseBoxes[] = { { "Chart1Box1", { 59, 20, 292, 185 } } };
// Two blocks side by side. The first box ends at 59 + 148 = 207; 16 pixels on, at 223, stand the
// second block's row buttons, and 223 + 45 + 6 = 274 is the second box's left. Both heights are
// seven rows of 37, which is 259.
const Control YVowelBoxes[] = {
    { "Chart2Box1", { 59, 20, 148, 259 } },
    { "Chart2Box2", { 274, 20, 148, 259 } },
};

// clang-format off
const Item Tense_gg[] = {
    {"까", "\x60\xB0", "", "", "", "Sounds\\l2_kka.wav"},
    {"깨", "\x60\xB1", "", "", "", "Sounds\\l2_kkae.wav"},
    {"꺼", "\x60\xB4", "", "", "", "Sounds\\l2_kkeo.wav"},
    {"께", "\x60\xB5", "", "", "", "Sounds\\l2_kke.wav"},
    {"꼬", "\x60\xB8", "", "", "", "Sounds\\l2_kko.wav"},
    {"꾸", "\x60\xBD", "", "", "", "Sounds\\l2_kku.wav"},
    {"끄", "\x60\xC2", "", "", "", "Sounds\\l2_kkeu.wav"},
    {"끼", "\x60\xC4", "", "", "", "Sounds\\l2_kki.wav"},
};
// The fields are filled by position: the three empty strings are meaning, said and saidCoded, and
// the recording must stay sixth. Leaving out one of them would compile and put the path in the
// wrong field.
const Item Tense_dd[] = {
    {"따", "\x7E\xB0", "", "", "", "Sounds\\l2_tta.wav"},
    {"때", "\x7E\xB1", "", "", "", "Sounds\\l2_ttae.wav"},
    {"떠", "\x7E\xB4", "", "", "", "Sounds\\l2_tteo.wav"},
    {"떼", "\x7E\xB5", "", "", "", "Sounds\\l2_tte.wav"},
    {"또", "\x7E\xB8", "", "", "", "Sounds\\l2_tto.wav"},
    {"뚜", "\x7E\xBD", "", "", "", "Sounds\\l2_ttu.wav"},
    {"뜨", "\x7E\xC2", "", "", "", "Sounds\\l2_tteu.wav"},
    {"띠", "\x7E\xC4", "", "", "", "Sounds\\l2_tti.wav"},
};
const Item Tense_bb[] = {
    {"빠", "\xA4\xB0", "", "", "", "Sounds\\l2_ppa.wav"},
    {"빼", "\xA4\xB1", "", "", "", "Sounds\\l2_ppae.wav"},
    {"뻐", "\xA4\xB4", "", "", "", "Sounds\\l2_ppeo.wav"},
    {"뻬", "\xA4\xB5", "", "", "", "Sounds\\l2_ppe.wav"},
    {"뽀", "\xA4\xB8", "", "", "", "Sounds\\l2_ppo.wav"},
    {"뿌", "\xA4\xBD", "", "", "", "Sounds\\l2_ppu.wav"},
    {"쁘", "\xA4\xC2", "", "", "", "Sounds\\l2_ppeu.wav"},
    {"삐", "\xA4\xC4", "", "", "", "Sounds\\l2_ppi.wav"},
};
// Recording names must keep close vowels apart: 쌔 is ssae and 쎄 is sse, 써 is sseo and 쓰 is sseu.
const Item Tense_ss[] = {
    {"싸", "\xA6\xB0", "", "", "", "Sounds\\l2_ssa.wav"},
    {"쌔", "\xA6\xB1", "", "", "", "Sounds\\l2_ssae.wav"},
    {"써", "\xA6\xB4", "", "", "", "Sounds\\l2_sseo.wav"},
    {"쎄", "\xA6\xB5", "", "", "", "Sounds\\l2_sse.wav"},
    {"쏘", "\xA6\xB8", "", "", "", "Sounds\\l2_sso.wav"},
    {"쑤", "\xA6\xBD", "", "", "", "Sounds\\l2_ssu.wav"},
    {"쓰", "\xA6\xC2", "", "", "", "Sounds\\l2_sseu.wav"},
    {"씨", "\xA6\xC4", "", "", "", "Sounds\\l2_ssi.wav"},
};
const Item Tense_jj[] = {
    {"짜", "\xA9\xB0", "", "", "", "Sounds\\l2_jja.wav"},
    {"째", "\xA9\xB1", "", "", "", "Sounds\\l2_jjae.wav"},
    {"쩌", "\xA9\xB4", "", "", "", "Sounds\\l2_jjeo.wav"},
    {"쩨", "\xA9\xB5", "", "", "", "Sounds\\l2_jje.wav"},
    {"쪼", "\xA9\xB8", "", "", "", "Sounds\\l2_jjo.wav"},
    {"쭈", "\xA9\xBD", "", "", "", "Sounds\\l2_jju.wav"},
    {"쯔", "\xA9\xC2", "", "", "", "Sounds\\l2_jjeu.wav"},
    {"찌", "\xA9\xC4", "", "", "", "Sounds\\l2_jji.wav"},
};
const Item YVowel_g[] = {
    {"갸", "\x5F\xB2", "", "", "", "Sounds\\l2_gya.wav"},
    {"겨", "\x5F\xB6", "", "", "", "Sounds\\l2_gyeo.wav"},
    {"교", "\x5F\xBC", "", "", "", "Sounds\\l2_gyo.wav"},
    {"규", "\x5F\xC1", "", "", "", "Sounds\\l2_gyu.wav"},
};
const Item YVowel_n[] = {
    {"냐", "\x7B\xB2", "", "", "", "Sounds\\l2_nya.wav"},
    {"녀", "\x7B\xB6", "", "", "", "Sounds\\l2_nyeo.wav"},
    {"뇨", "\x7B\xBC", "", "", "", "Sounds\\l2_nyo.wav"},
    {"뉴", "\x7B\xC1", "", "", "", "Sounds\\l2_nyu.wav"},
};
const Item YVowel_d[] = {
    {"댜", "\x7D\xB2", "", "", "", "Sounds\\l2_dya.wav"},
    {"뎌", "\x7D\xB6", "", "", "", "Sounds\\l2_dyeo.wav"},
    {"됴", "\x7D\xBC", "", "", "", "Sounds\\l2_dyo.wav"},
    {"듀", "\x7D\xC1", "", "", "", "Sounds\\l2_dyu.wav"},
};
const Item YVowel_r[] = {
    {"랴", "\xA1\xB2", "", "", "", "Sounds\\l2_rya.wav"},
    {"려", "\xA1\xB6", "", "", "", "Sounds\\l2_ryeo.wav"},
    {"료", "\xA1\xBC", "", "", "", "Sounds\\l2_ryo.wav"},
    {"류", "\xA1\xC1", "", "", "", "Sounds\\l2_ryu.wav"},
};
const Item YVowel_m[] = {
    {"먀", "\xA2\xB2", "", "", "", "Sounds\\l2_mya.wav"},
    {"며", "\xA2\xB6", "", "", "", "Sounds\\l2_myeo.wav"},
    {"묘", "\xA2\xBC", "", "", "", "Sounds\\l2_myo.wav"},
    {"뮤", "\xA2\xC1", "", "", "", "Sounds\\l2_myu.wav"},
};
const Item YVowel_b[] = {
    {"뱌", "\xA3\xB2", "", "", "", "Sounds\\l2_bya.wav"},
    {"벼", "\xA3\xB6", "", "", "", "Sounds\\l2_byeo.wav"},
    {"뵤", "\xA3\xBC", "", "", "", "Sounds\\l2_byo.wav"},
    {"뷰", "\xA3\xC1", "", "", "", "Sounds\\l2_byu.wav"},
};
const Item YVowel_s[] = {
    {"샤", "\xA5\xB2", "", "", "", "Sounds\\l2_sya.wav"},
    {"셔", "\xA5\xB6", "", "", "", "Sounds\\l2_syeo.wav"},
    {"쇼", "\xA5\xBC", "", "", "", "Sounds\\l2_syo.wav"},
    {"슈", "\xA5\xC1", "", "", "", "Sounds\\l2_syu.wav"},
};
// The q in this table's name is the stem of the ㅇ picture, "Images\\q.bmp". The recordings have no
// consonant letter, as an initial ㅇ is silent: 야 is l2_ya.wav.
const Item YVowel_q[] = {
    {"야", "\xA7\xB2", "", "", "", "Sounds\\l2_ya.wav"},
    {"여", "\xA7\xB6", "", "", "", "Sounds\\l2_yeo.wav"},
    {"요", "\xA7\xBC", "", "", "", "Sounds\\l2_yo.wav"},
    {"유", "\xA7\xC1", "", "", "", "Sounds\\l2_yu.wav"},
};
// Standard Korean says 져 as [저], yet the recording is named after the written form, jyeo. As said
// is empty, the text to speak is what the engine returns for 져.
const Item YVowel_j[] = {
    {"쟈", "\xA8\xB2", "", "", "", "Sounds\\l2_jya.wav"},
    {"져", "\xA8\xB6", "", "", "", "Sounds\\l2_jyeo.wav"},
    {"죠", "\xA8\xBC", "", "", "", "Sounds\\l2_jyo.wav"},
    {"쥬", "\xA8\xC1", "", "", "", "Sounds\\l2_jyu.wav"},
};
// Picture stems and recording names follow different spellings: ㅊ is c in "Images\\c.bmp" but ch
// in l2_chya.wav, so neither can be derived from the other by copying letters.
const Item YVowel_c[] = {
    {"챠", "\xAA\xB2", "", "", "", "Sounds\\l2_chya.wav"},
    {"쳐", "\xAA\xB6", "", "", "", "Sounds\\l2_chyeo.wav"},
    {"쵸", "\xAA\xBC", "", "", "", "Sounds\\l2_chyo.wav"},
    {"츄", "\xAA\xC1", "", "", "", "Sounds\\l2_chyu.wav"},
};
const Item YVowel_k[] = {
    {"캬", "\xAB\xB2", "", "", "", "Sounds\\l2_kya.wav"},
    {"켜", "\xAB\xB6", "", "", "", "Sounds\\l2_kyeo.wav"},
    {"쿄", "\xAB\xBC", "", "", "", "Sounds\\l2_kyo.wav"},
    {"큐", "\xAB\xC1", "", "", "", "Sounds\\l2_kyu.wav"},
};
const Item YVowel_t[] = {
    {"탸", "\xAC\xB2", "", "", "", "Sounds\\l2_tya.wav"},
    {"텨", "\xAC\xB6", "", "", "", "Sounds\\l2_tyeo.wav"},
    {"툐", "\xAC\xBC", "", "", "", "Sounds\\l2_tyo.wav"},
    {"튜", "\xAC\xC1", "", "", "", "Sounds\\l2_tyu.wav"},
};
const Item YVowel_p[] = {
    {"퍄", "\xAD\xB2", "", "", "", "Sounds\\l2_pya.wav"},
    {"펴", "\xAD\xB6", "", "", "", "Sounds\\l2_pyeo.wav"},
    {"표", "\xAD\xBC", "", "", "", "Sounds\\l2_pyo.wav"},
    {"퓨", "\xAD\xC1", "", "", "", "Sounds\\l2_pyu.wav"},
};
const Item YVowel_h[] = {
    {"햐", "\xAE\xB2", "", "", "", "Sounds\\l2_hya.wav"},
    {"혀", "\xAE\xB6", "", "", "", "Sounds\\l2_hyeo.wav"},
    {"효", "\xAE\xBC", "", "", "", "Sounds\\l2_hyo.wav"},
    {"휴", "\xAE\xC1", "", "", "", "Sounds\\l2_hyu.wav"},
};

// Row n has its button at 20 + 37n on the page and its cells at 10 + 37n in the box. For n = 2
// that is 94 and 84; the cell's button then starts at 20 + 84 - 8 = 96 on the page, 2 pixels below
// the top of the row's button, and both end at 129.
const ChartRow TenseRows[] = {
    { rowButton("Chart1Row0", 8, 20, "Images\\gg.bmp"), "ㄲ", 10, Tense_gg },
    { rowButton("Chart1Row1", 8, 57, "Images\\dd.bmp"), "ㄸ", 47, Tense_dd },
    { rowButton("Chart1Row2", 8, 94, "Images\\bb.bmp"), "ㅃ", 84, Tense_bb },
    { rowButton("Chart1Row3", 8, 131, "Images\\ss.bmp"), "ㅆ", 121, Tense_ss },
    { rowButton("Chart1Row4", 8, 168, "Images\\jj.bmp"), "ㅉ", 158, Tense_jj },
};
// Rows 0 to 6 fill the first box and rows 7 to 13 the second, so at row 7 the left moves from 8 to
// 223 and both tops start again at 20 and 10. Inserting a row shifts every later one, and the row
// that crosses the break must change block.
const ChartRow YVowelRows[] = {
    { rowButton("Chart2Row0", 8, 20, "Images\\g.bmp"), "ㄱ", 10, YVowel_g },
    { rowButton("Chart2Row1", 8, 57, "Images\\n.bmp"), "ㄴ", 47, YVowel_n },
    { rowButton("Chart2Row2", 8, 94, "Images\\d.bmp"), "ㄷ", 84, YVowel_d },
    { rowButton("Chart2Row3", 8, 131, "Images\\r.bmp"), "ㄹ", 121, YVowel_r },
    { rowButton("Chart2Row4", 8, 168, "Images\\m.bmp"), "ㅁ", 158, YVowel_m },
    { rowButton("Chart2Row5", 8, 205, "Images\\b.bmp"), "ㅂ", 195, YVowel_b },
    { rowButton("Chart2Row6", 8, 242, "Images\\s.bmp"), "ㅅ", 232, YVowel_s },
    { rowButton("Chart2Row7", 223, 20, "Images\\q.bmp"), "ㅇ", 10, YVowel_q },
    { rowButton("Chart2Row8", 223, 57, "Images\\j.bmp"), "ㅈ", 47, YVowel_j },
    { rowButton("Chart2Row9", 223, 94, "Images\\c.bmp"), "ㅊ", 84, YVowel_c },
    { rowButton("Chart2Row10", 223, 131, "Images\\k.bmp"), "ㅋ", 121, YVowel_k },
    { rowButton("Chart2Row11", 223, 168, "Images\\t.bmp"), "ㅌ", 158, YVowel_t },
    { rowButton("Chart2Row12", 223, 205, "Images\\p.bmp"), "ㅍ", 195, YVowel_p },
    { rowButton("Chart2Row13", 223, 242, "Images\\h.bmp"), "ㅎ", 232, YVowel_h },
};
// clang-format on

} // namespace

// The extern declaration in the header gives this const object external linkage; the tables above
// stay private to this source and are reached through the two charts.
const Chart TenseChart
    = { TenseBoxes, 7, TenseColumns, TenseRows, "Chart1", &Heads, &CellButtons, &Texts };
// The heads, cell buttons and texts are the same objects as in TenseChart, held by pointer, so an
// edit to one of them changes both pages. The 7 agrees with the rows' break between the two boxes.
const Chart YVowelChart
    = { YVowelBoxes, 7, YVowelColumns, YVowelRows, "Chart2", &Heads, &CellButtons, &Texts };

} // namespace lesson::content::lesson2
