// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include "lesson/content/control.h"
#include "lesson/content/item.h"

#include <span>
#include <string>
#include <vector>

namespace lesson::content {

// A syllable chart of both lessons: consonant rows over vowel columns. A
// row's button plays the row's cells left to right; each cell is drawn on the
// paint box of its row's block at (its column's drawX, its row's drawY).
//
// Names: the paint boxes and the row buttons are named in their rows. Where
// a chart has them, a cell's button is its row button's name, "Cell" and the
// column from 0 ("Chart1Row4Cell7"); a column head is the chart's controls
// prefix, "Vowel" and its number from 0, counting on over the blocks
// ("Chart2Vowel5"); the page's texts are the prefix and "Explanation" or
// "Steps", its scroll area the prefix and "Scroll".
struct ChartColumn
{
    int drawX; // on the paint box
    const char* vowel; // UTF-8, "ㅏ": the column's head where the chart has heads
    // For cells built from codes: the vowel's byte and its recording's stem.
    char code = 0;
    const char* stem = "";
};

struct ChartRow
{
    Control button; // a picture button showing the consonant
    const char* consonant; // UTF-8, "ㄱ": its accessible name and what the row reports
    int drawY; // on the paint box of the row's block
    // The cells, one per column; empty: built from the lead byte and the
    // columns' bytes, said by the recording of stem + the column's stem.
    // 第１課's charts are built so: their cells are every pairing of a
    // consonant and a vowel, which the codes give whole, so writing each as
    // an item would only restate them; the walk over the lesson's items
    // gives them as items all the same.
    std::span<const Item> cells = {};
    char leadCode = 0;
    const char* stem = ""; // empty for the silent consonant: its row says the vowels alone
};

// The vowels written over the columns of every block, each head at
// (its column's drawX + offset.left, offset.top) from its block's paint box,
// offset.width wide.
struct ChartHeads
{
    Box offset;
    Look look;
};

// Every cell also a flat button over its drawing that plays it alone; its box
// is offset from the cell's drawing position on its paint box.
struct ChartCellButtons
{
    Box offset;
    const char* hint;
};

struct Chart
{
    std::span<const Control> boxes; // a paint box per block of rows, left to right
    int rowsPerBlock; // rows go this many to a block, blocks side by side
    std::span<const ChartColumn> columns;
    std::span<const ChartRow> rows;
    // What the page's own controls' names start with ("Chart2"); empty for a
    // chart alone on its sheet.
    const char* controls = "";
    // Options; 第１課's charts leave them off.
    const ChartHeads* heads = nullptr;
    const ChartCellButtons* cellButtons = nullptr;
    // The page's texts, named from controls: the tops of the chart's paint
    // boxes and row buttons count from below them.
    const PageTexts* texts = nullptr;
};

// A chart of 第１課 on the tab sheet it stands on.
struct ChartPage
{
    const char* sheet;
    const Chart& chart;
};

// A cell as its row plays it.
struct ChartSyllable
{
    std::string hangul; // "가"
    std::string coded; // in the jamo code
    std::string recording; // "Sounds\\ga.wav"
};

ChartSyllable chartCell(const Chart& chart, const ChartRow& row, std::size_t column);
// A row's cells, left to right.
std::vector<ChartSyllable> chartCells(const Chart& chart, const ChartRow& row);

} // namespace lesson::content
