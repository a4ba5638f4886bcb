// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/control.h"

#include <array>
#include <string>

namespace lesson::content {

// 反切表（前半） and 反切表（後半）: fourteen consonant rows of eight vowel
// columns. Cell (row, column) is the row's lead byte and the column byte.
struct ChartColumn
{
    int drawX;
    char code;
    const char* stem;
};
extern const std::array<ChartColumn, 8> ChartColumns;

// A chart page's paint box, on which its rows are built.
struct ChartBox
{
    const char* sheet;
    Control paintBox;
};
extern const std::array<ChartBox, 2> ChartBoxes;

// A row button, showing its consonant's picture, builds its row on the paint
// box of that name at drawY.
struct ChartRow
{
    Control button;
    const char* picture; // the button's glyph
    const char* paintBox;
    int drawY;
    char leadCode;
    const char* stem; // empty for the silent consonant: its row plays the vowels alone
};
extern const std::array<ChartRow, 14> ChartRows;

std::string chartCell(const ChartRow& row, const ChartColumn& column);
std::string chartRecording(const ChartRow& row, const ChartColumn& column);

} // namespace lesson::content
