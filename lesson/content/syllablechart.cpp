// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/syllablechart.h"

namespace lesson::content {

namespace {

// Describes the two syllable chart pages as constant data: one set of eight vowel columns, shared
// by both halves, and seven consonant rows for each half. A syllable's code is its row's lead byte
// followed by its column's byte, so ㄱ with ㅏ is \x5F\xB0. Changing a column therefore changes both
// pages.
const ChartColumn Columns[] = {
    { 2, "ㅏ", '\xB0', "a" },
    { 42, "ㅐ", '\xB1', "ae" },
    { 82, "ㅓ", '\xB4', "eo" },
    { 122, "ㅔ", '\xB5', "e" },
    { 162, "ㅗ", '\xB8', "o" },
    { 202, "ㅜ", '\xBD', "u" },
    { 242, "ㅡ", '\xC2', "eu" },
    { 282, "ㅣ", '\xC4', "i" },
};

const Control FirstHalfBox[] = { { "PaintBox15", { 72, 6, 385, 283 } } };
const Control SecondHalfBox[] = { { "PaintBox16", { 64, 6, 401, 281 } } };

constexpr const char* ShowsTheRow = "文字と発音が示されます";

// Only name, top and picture differ between the buttons; at 38 pixels high and 40 apart they leave
// 2 pixels between rows.
constexpr Control rowButton(const char* name, int top, const char* picture)
{
    return { name, { 8, top, 45, 38 }, "", ShowsTheRow, {}, Kind::PictureButton, picture };
}

// clang-format off
const ChartRow FirstHalfRows[] = {
    { rowButton("BitBtn105", 8, "Images\\g.bmp"), "ㄱ", 13, {}, '\x5F', "g" },
    { rowButton("BitBtn106", 48, "Images\\n.bmp"), "ㄴ", 53, {}, '\x7B', "n" },
    { rowButton("BitBtn107", 88, "Images\\d.bmp"), "ㄷ", 93, {}, '\x7D', "d" },
    { rowButton("BitBtn108", 128, "Images\\r.bmp"), "ㄹ", 133, {}, '\xA1', "r" },
    { rowButton("BitBtn109", 168, "Images\\m.bmp"), "ㅁ", 173, {}, '\xA2', "m" },
    { rowButton("BitBtn110", 208, "Images\\b.bmp"), "ㅂ", 213, {}, '\xA3', "b" },
    { rowButton("BitBtn111", 248, "Images\\s.bmp"), "ㅅ", 253, {}, '\xA5', "s" },
};
// The tops repeat the first half's. The number after each consonant is its button's top plus 5: 8
// gives 13, 248 gives 253.
const ChartRow SecondHalfRows[] = {
    { rowButton("BitBtn112", 8, "Images\\q.bmp"), "ㅇ", 13, {}, '\xA7', "" },
    { rowButton("BitBtn113", 48, "Images\\j.bmp"), "ㅈ", 53, {}, '\xA8', "j" },
    { rowButton("BitBtn114", 88, "Images\\c.bmp"), "ㅊ", 93, {}, '\xAA', "c" },
    { rowButton("BitBtn115", 128, "Images\\k.bmp"), "ㅋ", 133, {}, '\xAB', "k" },
    { rowButton("BitBtn116", 168, "Images\\t.bmp"), "ㅌ", 173, {}, '\xAC', "t" },
    { rowButton("BitBtn117", 208, "Images\\p.bmp"), "ㅍ", 213, {}, '\xAD', "p" },
    { rowButton("BitBtn118", 248, "Images\\h.bmp"), "ㅎ", 253, {}, '\xAE', "h" },
};
// clang-format on

const Chart FirstHalf { FirstHalfBox, 7, Columns, FirstHalfRows };
const Chart SecondHalf { SecondHalfBox, 7, Columns, SecondHalfRows };

} // namespace

// Pairs each chart with its tab sheet. Both charts are defined above it, so they are initialized
// first.
const std::array<ChartPage, 2> Lesson1Charts = { {
    { "TabSheet13", FirstHalf },
    { "TabSheet14", SecondHalf },
} };

} // namespace lesson::content
