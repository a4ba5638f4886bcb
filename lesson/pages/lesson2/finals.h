// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/lessonsheets.h"
#include "lesson/pages/itemboard.h"

#include <QObject>

#include <memory>
#include <vector>

namespace lesson::pages::lesson2 {

// パッチム: the seven final sounds, each with its letter, what a Japanese ear
// takes it for, how to make it, its syllable and two words; which finals
// sound like 「ん」 and which like 「っ」; the letters said as one final sound;
// the double finals. Every syllable and word is drawn with the lesson's font
// and plays on a click. The page scrolls: it is taller than the sheet.
class FinalsPage : public QObject
{
    Q_OBJECT

public:
    // The lesson's one page of this kind; another number is a fault of the tables.
    FinalsPage(PageHost& host, const content::SheetPages<content::lesson2::FinalTables>& pages);

private:
    ItemBoard& board(QWidget& parent, const std::string& name, QRect geometry,
        const content::BoardLayout& layout);

    PageHost& m_host;
    std::vector<std::unique_ptr<ItemBoard>> m_boards;
};

} // namespace lesson::pages::lesson2
