// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/pages/rowcontrols.h"

#include <QObject>

#include <map>
#include <string_view>

namespace lesson::content {
struct ChartRow;
}

namespace lesson::pages {

class PageHost;

// 反切表（前半） and 反切表（後半）: the syllable chart built row by row. A row
// button draws its row cell by cell, each cell green while its recording is
// opened and started, then blue, 700 ms apart. What is drawn stays on the
// paint box; pressing a row again redraws it in place.
class ChartPages : public QObject
{
    Q_OBJECT

public:
    explicit ChartPages(PageHost& host);

private:
    // A chart page's paint box and what a screen reader reads on it.
    struct Board
    {
        toolkit::PaintBox* box;
        ShownText shown;
    };

    void buildRow(const content::ChartRow& row, Board& board);

    std::map<std::string_view, Board> m_boards; // by paint box name
    PageHost& m_host;
};

} // namespace lesson::pages
