// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include "hangul/surface.h"
#include "lesson/content/chart.h"

#include <string>
#include <vector>

namespace toolkit {
class PaintBox;
}

namespace lesson::pages {

class PageHost;
class ShownText;

// One cell of a syllable chart as its row plays it, at its drawing position
// on the chart's paint box.
struct ChartCell
{
    hangul::Point at;
    content::ChartSyllable syllable;
};

// How both lessons' charts play. A cell is drawn green while its recording
// is opened and started, then blue, and is reported and read out as shown;
// a row reports itself (`row`, its lead letter "ㄱ") and plays its cells
// 700 ms apart. What is drawn stays on the box. A recording that cannot be
// opened ends the row there, its cell green.
void playChartCell(PageHost& host, toolkit::PaintBox& box, ShownText& shown, const ChartCell& cell);
void playChartRow(PageHost& host, toolkit::PaintBox& box, ShownText& shown, const std::string& row,
    const std::vector<ChartCell>& cells);

} // namespace lesson::pages
