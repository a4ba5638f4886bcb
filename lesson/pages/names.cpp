// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/names.h"

#include "lesson/content/namesexercise.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"
#include "toolkit/controls.h"
#include "toolkit/paintbox.h"

#include <QPushButton>

#include <map>
#include <string_view>
#include <vector>

namespace lesson::pages {

// Draws names into paint boxes at the press of a button. The constructor hands each page's table
// to addPage, which makes the boxes before the buttons because a button looks up its box by name;
// a click then ends in showName. The click handlers keep references to their table entry and
// board, so the tables must outlive the buttons.
NamesPage::NamesPage(PageHost& host, const content::SheetPages<content::NamesTable>& pages)
    : QObject(&host.sheet(pages.at(0).sheet))
{
    setObjectName(QStringLiteral("NamesPage"));
    for (const auto& page : pages)
        addPage(host.sheet(page.sheet), page.table);
}

void NamesPage::addPage(QWidget& page, const content::NamesTable& table)
{
    for (const content::Control& label : table.labels)
        makeLabel(page, label);
    // This page's boards by paint box name, so that a name is drawn on its
    // own page's box.
    std::map<std::string_view, Board*> boards;
    for (const content::Control& column : table.paintBoxes) {
        toolkit::PaintBox* box = makePaintBox(page, column);
        // A deque leaves its elements where they are as it grows at the end, so the pointers in
        // the map and the handlers' references stay valid.
        boards.try_emplace(column.name, &m_boards.emplace_back(Board { box, ShownText(*box) }));
    }

    // Column by column, top to bottom.
    std::vector<QWidget*> order;
    for (const content::NameEntry& entry : table.names) {
        QPushButton* button = makeButton(page, entry.button);
        // Throws std::out_of_range when an entry names a paint box that this page's table does not
        // have.
        Board& board = *boards.at(entry.paintBox);
        onClick(button, [&entry, &board] { showName(entry, board); });
        order.push_back(button);
    }
    setTabChain(order);
}

void NamesPage::showName(const content::NameEntry& entry, Board& board)
{
    const hangul::Point at { 2, entry.drawY };
    drawNow(*board.box, at, entry.name.coded, hangul::clBlack);
    board.shown.show(at, QString::fromUtf8(entry.name.hangul));
}

} // namespace lesson::pages
