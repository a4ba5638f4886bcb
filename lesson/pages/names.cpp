// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/names.h"

#include "lesson/content/namesexercise.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"
#include "toolkit/controls.h"
#include "toolkit/paintbox.h"

#include <QPushButton>

#include <vector>

namespace lesson::pages {

NamesPage::NamesPage(PageHost& host)
    : QObject(&host.sheet(content::NamesSheet))
{
    setObjectName(QStringLiteral("NamesPage"));
    QWidget& page = host.sheet(content::NamesSheet);
    for (const content::Control& label : content::NamesLabels)
        makeLabel(page, label);
    for (const content::Control& column : content::NamesPaintBoxes) {
        toolkit::PaintBox* box = makePaintBox(page, column);
        m_boards.try_emplace(column.name, Board { box, ShownText(*box) });
    }

    // Column by column, top to bottom.
    std::vector<QWidget*> order;
    for (const content::NameEntry& entry : content::Names) {
        QPushButton* button = makeButton(page, entry.button);
        Board& board = m_boards.at(entry.paintBox);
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
