// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "lesson/pages/chartrow.h"

#include "lesson/helpers.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/rowcontrols.h"
#include "lesson/questionstate.h"
#include "toolkit/paintbox.h"

#include <cstdint>

namespace lesson::pages {

namespace {

// Plays chart cells on a paint box: a row reports itself once, then hands its cells in order to
// the single-cell function, which draws and reports the syllable and starts its recording. A row
// call returns only after its last cell.
constexpr std::uint32_t CellPauseMs = 700;

} // namespace

void playChartCell(PageHost& host, toolkit::PaintBox& box, ShownText& shown, const ChartCell& cell)
{
    const content::ChartSyllable& syllable = cell.syllable;
    drawNow(box, cell.at, syllable.coded, hangul::clGreen);
    shown.show(cell.at, QString::fromStdString(syllable.hangul));
    host.questions().expose(ExposureKind::ChartCell, syllable.hangul);
    host.sound().playRecording(syllable.recording);
    drawNow(box, cell.at, syllable.coded, hangul::clBlue);
}

void playChartRow(PageHost& host, toolkit::PaintBox& box, ShownText& shown, const std::string& row,
    const std::vector<ChartCell>& cells)
{
    host.questions().expose(ExposureKind::ChartRow, row);
    for (std::size_t c = 0; c < cells.size(); ++c) {
        playChartCell(host, box, shown, cells[c]);
        // Waits only between cells: five cells take four pauses, 2800 ms in all, and a single cell
        // takes none.
        if (c + 1 < cells.size())
            WaitMs(CellPauseMs);
    }
}

} // namespace lesson::pages
