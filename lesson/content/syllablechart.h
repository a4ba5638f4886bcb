// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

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

struct ChartRow
{
    const char* button;
    const char* paintBox;
    int drawY;
    char leadCode;
    const char* stem; // empty for the silent consonant: its row plays the vowels alone
    const char* picture; // the button's glyph
};
extern const std::array<ChartRow, 14> ChartRows;

std::string chartCell(const ChartRow& row, const ChartColumn& column);
std::string chartRecording(const ChartRow& row, const ChartColumn& column);

} // namespace lesson::content
