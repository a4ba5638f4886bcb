// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/lesson2/charts.h"

#include "lesson/content/lesson2/chart.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/helpers.h"
#include "lesson/pages/chartrow.h"
#include "lesson/pages/lesson2/itemboard.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"
#include "lesson/questionstate.h"
#include "toolkit/paintbox.h"
#include "toolkit/picturebutton.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace lesson::pages::lesson2 {

namespace {

using content::lesson2::Chart;
using content::lesson2::ChartRow;

// Builds the syllable chart tabs, each a scrolled page whose rows stand in blocks side by side,
// with one paint box to a block. The constructor lays everything out; after that, clicks run
// buildRow for a whole row or playCell for one syllable, and both turn table items into ChartCell
// values and pass them on with the block's Board. The cell buttons and the drawing under them are
// placed by separate sums, so cellAt and the buttons' setGeometry must change together. The click
// handlers keep references to boards and table rows, which must outlive the buttons.
constexpr int RowsPerBlock = 7;
constexpr int Left = 8;
constexpr int HeaderGap = 6; // between the page's texts and the vowels over the columns
constexpr int RowsBelowHeader = 20;
constexpr int RowPitch = 37;
constexpr int RowButtonWidth = 45;
constexpr int RowButtonHeight = 35;
constexpr int BoxGap = 6;
constexpr int BlockGap = 16;
constexpr int CellPitch = 36;
constexpr int CellMargin = 4; // between the box's left edge and the first cell's button
constexpr int CellButtonWidth = CellPitch - 4;

// Where a cell's syllable is drawn on its block's box: in the middle of its button.
hangul::Point cellAt(int r, int c)
{
    // Counted from the box's corner, not the page's. The button is 32 wide, so a 16 pixel syllable
    // starts 8 in: row 1, column 2 gives x = 4 + 72 + 8 = 84 and y = 37 + 10 = 47.
    return { CellMargin + c * CellPitch + (CellButtonWidth - 16) / 2, r * RowPitch + 10 };
}

ChartCell chartCell(const content::lesson2::Item& cell, hangul::Point at)
{
    // An item without Hangul hands on an empty text instead of a null pointer.
    return { at, cell.coded, cell.hangul ? cell.hangul : "", cell.recording };
}

std::string numbered(const Chart& chart, const char* kind, std::size_t n)
{
    return chart.controls + std::string(kind) + std::to_string(n);
}

} // namespace

// One block's paint box and the ShownText made from it; all the buttons of the block work on this
// same pair.
struct CellChartPages::Board
{
    toolkit::PaintBox* box;
    ShownText shown;
};

// An empty sheets list throws at at(0), before anything is built. The first sheet becomes the
// parent, so Qt deletes this object with it.
CellChartPages::CellChartPages(PageHost& host, const std::vector<const char*>& sheets)
    : QObject(&host.sheet(sheets.at(0)))
    , m_host(host)
{
    setObjectName(QStringLiteral("CellChartPages"));
    const auto tables = content::lesson2::tablesOf<Chart>();
    // Charts and sheets are paired by position, so a differing count has to stop here, before a
    // chart lands on the wrong tab.
    if (tables.size() != sheets.size())
        throw std::logic_error("第２課 has another number of charts");
    for (std::size_t c = 0; c < tables.size(); ++c)
        makeChart(host.sheet(sheets[c]), tables[c].page, tables[c].table);
}

// Defaulted here because the header only declares Board, and deleting through unique_ptr needs the
// whole type.
CellChartPages::~CellChartPages() = default;

void CellChartPages::makeChart(
    QWidget& sheet, const content::lesson2::Page& about, const Chart& chart)
{
    const std::string prefix = chart.controls;
    // The texts and seven rows are taller than the sheet.
    ScrolledPage scrolled(sheet, (prefix + "Scroll").c_str());
    QWidget& page = scrolled.content();
    const int headerTop
        = addPageTexts(page, prefix, { Left, 6 }, ScrolledPage::ContentWidth - 2 * Left, about)
        + HeaderGap;
    const int rowsTop = headerTop + RowsBelowHeader;
    const int columns = int(chart.columns.size());
    const int boxWidth = CellMargin + columns * CellPitch;
    // Distance from one block to the next. With 10 columns the box is 4 + 360 = 364 wide and the
    // block 45 + 6 + 364 + 16 = 431.
    const int blockWidth = RowButtonWidth + BoxGap + boxWidth + BlockGap;
    std::vector<QWidget*> order;
    // 19 rows give blocks starting at rows 0, 7 and 14 with 7, 7 and 5 rows; the min below keeps
    // the last one short.
    for (std::size_t first = 0; first < chart.rows.size(); first += RowsPerBlock) {
        const int block = int(first / RowsPerBlock);
        const int rows = int(std::min<std::size_t>(RowsPerBlock, chart.rows.size() - first));
        const int boxLeft = Left + block * blockWidth + RowButtonWidth + BoxGap;
        const std::string boxName = numbered(chart, "Box", std::size_t(block) + 1);
        toolkit::PaintBox* box = makePaintBox(
            page, { boxName.c_str(), { boxLeft, rowsTop, boxWidth, rows * RowPitch } });
        // Held by unique_ptr so that a board keeps its address while m_boards grows; the handlers
        // below refer to it.
        Board& board
            = *m_boards.emplace_back(std::make_unique<Board>(Board { box, ShownText(*box) }));

        // The vowels are repeated over each block, and their numbers run on so that names stay
        // unique: with 10 columns, block 1 starts at Vowel10.
        for (int c = 0; c < columns; ++c) {
            const std::string name = numbered(chart, "Vowel", std::size_t(block * columns + c));
            addText(page, name.c_str(), { boxLeft + CellMargin + c * CellPitch + 10, headerTop },
                16, QString::fromUtf8(chart.columns[std::size_t(c)]), 12, true, false);
        }
        for (int r = 0; r < rows; ++r) {
            const ChartRow& row = chart.rows[first + std::size_t(r)];
            const std::string rowName = numbered(chart, "Row", first + std::size_t(r));
            toolkit::PictureButton* button = makePictureButton(page,
                { rowName.c_str(),
                    { Left + block * blockWidth, rowsTop + r * RowPitch, RowButtonWidth,
                        RowButtonHeight },
                    "", "この行の音節を順に発音します" });
            m_host.addPicture(*button, row.picture);
            button->setAccessibleName(QString::fromUtf8(row.consonant));
            // r is the row within the block, as the drawing needs, while the button's name counts
            // through the whole chart.
            onClick(button, [this, &board, &row, r] { buildRow(board, row, r); });
            order.push_back(button);

            for (int c = 0; c < columns; ++c) {
                const content::lesson2::Item& cell = row.cells[std::size_t(c)];
                auto* cellButton = new FlatButton(&page);
                cellButton->setObjectName(
                    QString::fromStdString(rowName) + QStringLiteral("Cell") + QString::number(c));
                // The button lies over the box where cellAt centres the syllable, with 4 pixels
                // left free between neighbours.
                cellButton->setGeometry(boxLeft + CellMargin + c * CellPitch,
                    rowsTop + r * RowPitch + 2, CellButtonWidth, RowPitch - 4);
                cellButton->setAccessibleName(QString::fromUtf8(cell.hangul));
                cellButton->setToolTip(QStringLiteral("この音節だけを発音します"));
                onClick(cellButton,
                    [this, &board, &cell, r, c] { playCell(board, cell, cellAt(r, c)); });
                order.push_back(cellButton);
            }
        }
    }
    // The Tab key goes from a row's button through its cells from left to right, then to the next
    // row.
    setTabChain(order);
    scrolled.fitContent();
}

void CellChartPages::buildRow(Board& board, const ChartRow& row, int r)
{
    std::vector<ChartCell> cells;
    for (std::size_t c = 0; c < row.cells.size(); ++c)
        cells.push_back(chartCell(row.cells[c], cellAt(r, int(c))));
    playChartRow(m_host, *board.box, board.shown, row.consonant, cells);
}

// The click handler took the place from cellAt, so a syllable played alone lands just where
// buildRow puts it.
void CellChartPages::playCell(Board& board, const content::lesson2::Item& cell, hangul::Point at)
{
    playChartCell(m_host, *board.box, board.shown, chartCell(cell, at));
}

} // namespace lesson::pages::lesson2
