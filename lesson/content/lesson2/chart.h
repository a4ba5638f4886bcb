// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/lesson2/items.h"

#include <span>

namespace lesson::content::lesson2 {

// A row of a syllable chart: the row's button shows the consonant's picture
// and plays the cells from left to right; each cell also plays alone.
struct ChartRow
{
    const char* consonant; // UTF-8: "ㄲ"
    const char* picture; // "Images\\gg.bmp"
    std::span<const Item> cells;
};

struct Chart
{
    std::span<const char* const> columns; // the vowels heading the columns, UTF-8
    std::span<const ChartRow> rows;
    // What its controls' names start with: "Chart2" (Chart2Row3Cell1 ...).
    const char* controls;
};

// 反切表（濃音）: ㄲ ㄸ ㅃ ㅆ ㅉ with ㅏ ㅐ ㅓ ㅔ ㅗ ㅜ ㅡ ㅣ, as the first lesson's chart.
extern const Chart TenseChart;
// 反切表（ヤ行の母音）: the fourteen consonants with ㅑ ㅕ ㅛ ㅠ.
extern const Chart YVowelChart;

} // namespace lesson::content::lesson2
