// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/pages/rowcontrols.h"

#include <QObject>

#include <map>
#include <string_view>

namespace lesson::content {
struct NameEntry;
}

namespace lesson::pages {

class PageHost;

// 練習１－10: Japanese names drawn in Hangul beside their buttons. Each button
// draws its name on its own line of its column's paint box, in black, with no
// sound; the name stays until the page is recreated.
class NamesPage : public QObject
{
    Q_OBJECT

public:
    explicit NamesPage(PageHost& host);

private:
    struct Board
    {
        toolkit::PaintBox* box;
        ShownText shown;
    };

    static void showName(const content::NameEntry& entry, Board& board);

    std::map<std::string_view, Board> m_boards; // by paint box name
};

} // namespace lesson::pages
