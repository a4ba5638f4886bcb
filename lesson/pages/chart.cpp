// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/chart.h"

#include "lesson/content/chart.h"
#include "lesson/pages/chartrow.h"
#include "lesson/pages/itemboard.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"
#include "toolkit/paintbox.h"
#include "toolkit/picturebutton.h"

#include <algorithm>
#include <string>

namespace lesson::pages {

namespace {

// Builds syllable charts from content tables and plays them on click. The constructor makes the
// pages in turn, with one paint box per block and one button per row, plus column heads and cell
// buttons where the table has them. A row click gathers a cell for each column and a cell click
// just one; both pair a drawing position with its syllable here and pass it, with the block's
// Board, to the shared playing functions. The click handlers hold references to tables and Boards,
// which must outlive them.
ChartCell playedCell(const content::Chart& chart, const content::ChartRow& row, std::size_t column)
{
    return { { chart.columns[column].drawX, row.drawY }, content::chartCell(chart, row, column) };
}

} // namespace

// A block's paint box and what a screen reader reads on it.
struct ChartPages::Board
{
    toolkit::PaintBox* box;
    ShownText shown;
};

// pages must not be empty: the first page's sheet becomes the QObject parent, which deletes this
// object with itself.
ChartPages::ChartPages(PageHost& host, const content::SheetPages<content::Chart>& pages)
    : QObject(&host.sheet(pages.at(0).sheet))
    , m_host(host)
{
    setObjectName(QStringLiteral("ChartPages"));
    for (const auto& page : pages)
        makeChart(page);
}

// Defined here because destroying a unique_ptr<Board> needs the complete type, and the header only
// declares it.
ChartPages::~ChartPages() = default;

void ChartPages::makeChart(const content::SheetPage<content::Chart>& about)
{
    const content::Chart& chart = about.table;
    const std::string prefix = chart.controls;
    StartedPage started(m_host.sheet(about.sheet), prefix,
        chart.texts ? *chart.texts : content::PageTexts {}, about.about);
    QWidget* page = &started.surface();

    std::vector<QWidget*> order;
    const std::size_t perBlock = std::size_t(chart.rowsPerBlock);
    for (std::size_t b = 0; b < chart.boxes.size(); ++b) {
        // placed() moves the box down by the height the page's texts take. Heads and cell buttons
        // are positioned from this shifted box, so they must not be shifted again.
        const content::Control boxRow = started.placed(chart.boxes[b]);
        const content::Box& at = boxRow.box;
        toolkit::PaintBox* box = makePaintBox(*page, boxRow);
        // Each Board is allocated on its own so that its address holds while m_boards grows; the
        // click handlers keep this reference.
        Board& board
            = *m_boards.emplace_back(std::make_unique<Board>(Board { box, ShownText(*box) }));

        if (const content::ChartHeads* heads = chart.heads)
            for (std::size_t c = 0; c < chart.columns.size(); ++c) {
                // Numbered on across blocks to keep the names apart: with 5 columns, column 2 of
                // block 1 is Vowel7.
                const std::string name
                    = prefix + "Vowel" + std::to_string(b * chart.columns.size() + c);
                addText(*page, name.c_str(),
                    { at.left + chart.columns[c].drawX + heads->offset.left,
                        at.top + heads->offset.top },
                    heads->offset.width, QString::fromUtf8(chart.columns[c].vowel),
                    heads->look.pixels, heads->look.bold, false, heads->look.colour);
            }

        // The last block may be short: 19 rows at 10 a block give rows 0 to 9, then 10 to 18.
        const std::size_t last = std::min(chart.rows.size(), (b + 1) * perBlock);
        for (std::size_t r = b * perBlock; r < last; ++r) {
            const content::ChartRow& row = chart.rows[r];
            auto& button = make<toolkit::PictureButton>(m_host, *page, started.placed(row.button));
            button.setAccessibleName(QString::fromUtf8(row.consonant));
            onClick(&button, [this, &board, &chart, &row] { buildRow(board, chart, row); });
            order.push_back(&button);
            if (!chart.cellButtons)
                continue;
            const content::Box& offset = chart.cellButtons->offset;
            for (std::size_t c = 0; c < chart.columns.size(); ++c) {
                auto* cell = new FlatButton(page);
                cell->setObjectName(QString::fromLatin1(row.button.name) + QStringLiteral("Cell")
                    + QString::number(c));
                cell->setGeometry(at.left + chart.columns[c].drawX + offset.left,
                    at.top + row.drawY + offset.top, offset.width, offset.height);
                cell->setAccessibleName(
                    QString::fromStdString(content::chartCell(chart, row, c).hangul));
                cell->setToolTip(QString::fromUtf8(chart.cellButtons->hint));
                onClick(cell, [this, &board, &chart, &row, c] { playCell(board, chart, row, c); });
                order.push_back(cell);
            }
        }
    }
    setTabChain(order);
    // Comes last because it measures the controls already made.
    started.fit();
}

void ChartPages::buildRow(Board& board, const content::Chart& chart, const content::ChartRow& row)
{
    std::vector<ChartCell> cells;
    for (std::size_t c = 0; c < chart.columns.size(); ++c)
        cells.push_back(playedCell(chart, row, c));
    playChartRow(m_host, *board.box, board.shown, row.consonant, cells);
}

void ChartPages::playCell(
    Board& board, const content::Chart& chart, const content::ChartRow& row, std::size_t column)
{
    playChartCell(m_host, *board.box, board.shown, playedCell(chart, row, column));
}

} // namespace lesson::pages
