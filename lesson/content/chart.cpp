// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "lesson/content/chart.h"

#include "hangul/jamounicode.h"
#include "lesson/content/assetnames.h"

namespace lesson::content {

// Turns a chart's rows into the syllables they play, either copied from a row's own items or built
// from its lead byte and each column's vowel byte.
ChartSyllable chartCell(const Chart& chart, const ChartRow& row, std::size_t column)
{
    if (!row.cells.empty()) {
        // The index is unchecked, so a row with its own cells needs one for each column.
        const Item& cell = row.cells[column];
        return { cell.hangul ? cell.hangul : "", cell.coded, cell.recording };
    }
    const ChartColumn& vowel = chart.columns[column];
    std::string coded { row.leadCode, vowel.code };
    std::string hangul = hangul::decodeJamo(coded);
    // An empty row stem leaves the vowel's: "" + "a" gives "Sounds\\a.wav".
    return { std::move(hangul), std::move(coded),
        recordingPath(std::string(row.stem) + vowel.stem) };
}

std::vector<ChartSyllable> chartCells(const Chart& chart, const ChartRow& row)
{
    std::vector<ChartSyllable> cells;
    for (std::size_t c = 0; c < chart.columns.size(); ++c)
        cells.push_back(chartCell(chart, row, c));
    return cells;
}

} // namespace lesson::content
