// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/lesson2/items.h"
#include "lesson/pages/rowcontrols.h"

#include <QObject>

#include <array>
#include <memory>
#include <vector>

namespace lesson::content::lesson2 {
struct Chart;
struct ChartRow;
struct Page;
} // namespace lesson::content::lesson2

namespace lesson::pages {
class PageHost;
}

namespace lesson::pages::lesson2 {

// 反切表（濃音） and 反切表（ヤ行の母音）: a syllable chart with the vowels
// over its columns and a button with the consonant's picture before each row.
// A row button draws its row cell by cell, each cell green while its
// recording is opened and started, then blue, 700 ms apart; a cell is a
// button of its own that draws and plays that syllable alone. Rows go seven
// to a block, blocks side by side. What is drawn stays. sheets names the tab
// sheets of the chart pages in tab order.
class CellChartPages : public QObject
{
    Q_OBJECT

public:
    CellChartPages(PageHost& host, const std::vector<const char*>& sheets);
    ~CellChartPages() override;

private:
    struct Board;

    void makeChart(
        QWidget& sheet, const content::lesson2::Page& about, const content::lesson2::Chart& chart);
    void buildRow(Board& board, const content::lesson2::ChartRow& row, int r);
    void playCell(Board& board, const content::lesson2::Item& cell, hangul::Point at);

    std::vector<std::unique_ptr<Board>> m_boards;
    PageHost& m_host;
};

} // namespace lesson::pages::lesson2
