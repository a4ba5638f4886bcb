// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/lessonsheets.h"
#include "lesson/pages/rowcontrols.h"

#include <QObject>

#include <memory>
#include <span>
#include <vector>

namespace lesson::content {
struct Chart;
struct ChartPage;
struct ChartRow;
} // namespace lesson::content

namespace lesson::pages {

class PageHost;

// The syllable charts of both lessons, each made from its chart's rows: a
// row button draws its row cell by cell, each cell green while its recording
// is opened and started, then blue, 700 ms apart (playChartRow). What is
// drawn stays on the paint box; pressing a row again redraws it in place.
// What a chart's row adds is made where the chart has it: the vowels over
// the columns, cells that are buttons playing their syllable alone, rows in
// blocks side by side, a scrolled page under the page's texts. Tab goes down
// the rows, each row's button before its cells.
class ChartPages : public QObject
{
    Q_OBJECT

public:
    ChartPages(PageHost& host, const content::SheetPages<content::Chart>& pages);
    ~ChartPages() override;

private:
    struct Board;

    void makeChart(const content::SheetPage<content::Chart>& page);
    void buildRow(Board& board, const content::Chart& chart, const content::ChartRow& row);
    void playCell(Board& board, const content::Chart& chart, const content::ChartRow& row,
        std::size_t column);

    std::vector<std::unique_ptr<Board>> m_boards;
    PageHost& m_host;
};

} // namespace lesson::pages
