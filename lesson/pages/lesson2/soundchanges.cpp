// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/lesson2/soundchanges.h"

#include "lesson/content/lesson2/finals.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"
#include "toolkit/paintbox.h"

#include <QLabel>

#include <algorithm>
#include <string>

namespace lesson::pages::lesson2 {

namespace {

using content::lesson2::SoundChange;
using content::lesson2::SoundChangeList;
using content::lesson2::SoundChangesLayout;

} // namespace

// Lays out the sound changes of the one table page in a single pass from top to bottom. Each
// change gets a name label, an explanation label and an ItemBoard with its examples, while a
// running y carries the layout from one change to the next. The onlyPage check stands in the base
// initializer, so it runs before the body reads pages.front(). The boards live in m_boards as long
// as the page object does.
SoundChangesPage::SoundChangesPage(
    PageHost& host, const content::SheetPages<SoundChangeList>& pages)
    : QObject(&host.sheet(onlyPage(pages).sheet))
{
    setObjectName(QStringLiteral("SoundChangesPage"));
    const char* const sheet = pages.front().sheet;
    const auto& tables = pages.front();
    const SoundChangesLayout& row = tables.table.layout;
    const std::string prefix = row.controls;
    StartedPage started(host.sheet(sheet), prefix, row.texts, tables.about);
    QWidget& page = started.surface();
    const int left = row.texts.at.x;
    int y = started.top();
    for (std::size_t i = 0; i < tables.table.changes.size(); ++i) {
        const SoundChange& change = tables.table.changes[i];
        const std::string n = std::to_string(i);
        QLabel* name = addText(page, (row.name + n).c_str(), { left, y }, row.textWidth,
            QString::fromUtf8(change.name), 12, true);
        QLabel* how
            = addText(page, (row.how + n).c_str(), { left, y + name->height() + row.belowName },
                row.textWidth, QString::fromUtf8(change.explanation));
        const std::string boxName = row.board + n;
        // The board is one line high per example: three examples at a line step of 24 would make
        // it 72 high, with lines starting at inset, inset + 24 and inset + 48.
        ItemBoard& board
            = *m_boards.emplace_back(std::make_unique<ItemBoard>(host, page, boxName.c_str(),
                QRect(row.boardLeft, y, row.boardWidth, int(change.examples.size()) * row.line),
                row.boardLayout));
        for (std::size_t e = 0; e < change.examples.size(); ++e)
            board.add(change.examples[e], { row.inset, row.inset + int(e) * row.line },
                row.boardWidth - row.inset, SaidForm::Bracketed);
        // Labels and board stand side by side, so the next change starts under whichever of them
        // reaches lower.
        y = std::max(how->geometry().bottom(), board.box().geometry().bottom()) + row.belowChange;
    }
    started.fit();
}

} // namespace lesson::pages::lesson2
