// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/lessonsheets.h"
#include "lesson/pages/rowcontrols.h"

#include <QObject>

#include <deque>

class QWidget;

namespace lesson::content {
struct NameEntry;
struct NamesTable;
} // namespace lesson::content

namespace lesson::pages {

class PageHost;

// 練習１－10: Japanese names drawn in Hangul beside their buttons. Each button
// draws its name on its own line of its column's paint box, in black, with no
// sound; the name stays until the page is recreated.
class NamesPage : public QObject
{
    Q_OBJECT

public:
    NamesPage(PageHost& host, const content::SheetPages<content::NamesTable>& pages);

private:
    struct Board
    {
        toolkit::PaintBox* box;
        ShownText shown;
    };

    void addPage(QWidget& sheet, const content::NamesTable& page);
    static void showName(const content::NameEntry& entry, Board& board);

    std::deque<Board> m_boards; // a button holds its board by address
};

} // namespace lesson::pages
