// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/lessonsheets.h"

#include <QObject>

#include <memory>
#include <vector>

class QWidget;

namespace lesson::content {
struct WordEntry;
struct WordPage;
struct WordColumn;
} // namespace lesson::content

namespace lesson::content::lesson2 {
struct Page;
} // namespace lesson::content::lesson2

namespace toolkit {
class PaintBox;
}

namespace lesson::pages {

class ItemBoard;
class PageHost;

// The word pages of both lessons, made from their rows. A column of coded
// words is drawn in Hangul in black on a paint box, each word under a flat,
// transparent button captioned with its gloss that plays the word's
// recording. Where a row asks for them, its items stand on item boards
// instead (with their said forms and meanings, Sino-Korean words in maroon),
// under the page's texts, on a page that scrolls; a click plays a word
// there too.
class WordPages : public QObject
{
    Q_OBJECT

public:
    WordPages(PageHost& host, const content::SheetPages<content::WordPage>& pages);
    ~WordPages() override;

private:
    void addPage(
        QWidget& sheet, const content::WordPage& page, const content::lesson2::Page* about);
    // The row's items dealt down its boards on surface from top; returns
    // their buttons in keyboard order.
    std::vector<QWidget*> addBoards(QWidget& surface, const content::WordPage& page, int top);
    // Draws the column's words one line apart from the page's first line.
    static void paintColumn(
        toolkit::PaintBox& box, const content::WordPage& page, const content::WordColumn& column);
    void playWord(const content::WordEntry& entry);

    PageHost& m_host;
    std::vector<std::unique_ptr<ItemBoard>> m_boards;
};

} // namespace lesson::pages
