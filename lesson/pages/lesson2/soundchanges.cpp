// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/lesson2/soundchanges.h"

#include "lesson/content/lesson2/finals.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/pages/pagehost.h"
#include "toolkit/paintbox.h"

#include <QLabel>

#include <algorithm>
#include <string>

namespace lesson::pages::lesson2 {

namespace {

using content::lesson2::SoundChange;
using content::lesson2::SoundChangeList;

constexpr int Left = 8;
constexpr int TextWidth = 156;
constexpr int BoardLeft = Left + TextWidth + 4;
constexpr int BoardWidth = ScrolledPage::ContentWidth - Left - BoardLeft;
constexpr int Line = 24;

} // namespace

SoundChangesPage::SoundChangesPage(PageHost& host, const char* sheet)
    : QObject(&host.sheet(sheet))
{
    setObjectName(QStringLiteral("SoundChangesPage"));
    ScrolledPage scrolled(host.sheet(sheet), "SoundChangesScroll");
    QWidget& page = scrolled.content();
    const auto tables = content::lesson2::tablesOf<SoundChangeList>().at(0);
    int y = addPageTexts(page, "SoundChanges", { Left, 6 }, ScrolledPage::ContentWidth - 2 * Left,
                tables.page)
        + 8;
    for (std::size_t i = 0; i < tables.table.changes.size(); ++i) {
        const SoundChange& change = tables.table.changes[i];
        const std::string n = std::to_string(i);
        QLabel* name = addText(page, ("ChangeName" + n).c_str(), { Left, y }, TextWidth,
            QString::fromUtf8(change.name), 12, true);
        QLabel* how = addText(page, ("ChangeHow" + n).c_str(), { Left, y + name->height() + 2 },
            TextWidth, QString::fromUtf8(change.explanation));
        const std::string boxName = "SoundChange" + n;
        ItemBoard& board = *m_boards.emplace_back(std::make_unique<ItemBoard>(host, page,
            boxName.c_str(), QRect(BoardLeft, y, BoardWidth, int(change.examples.size()) * Line)));
        for (std::size_t e = 0; e < change.examples.size(); ++e)
            board.add(
                change.examples[e], { 4, 4 + int(e) * Line }, BoardWidth - 4, SaidForm::Bracketed);
        y = std::max(how->geometry().bottom(), board.box().geometry().bottom()) + 10;
    }
    scrolled.fitContent();
}

} // namespace lesson::pages::lesson2
