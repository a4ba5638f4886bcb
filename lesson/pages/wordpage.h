// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QObject>

namespace lesson::content {
struct WordEntry;
struct WordPage;
struct WordColumn;
} // namespace lesson::content

namespace toolkit {
class PaintBox;
}

namespace lesson::pages {

class PageHost;

// The five word pages: columns of words drawn in Hangul in black on paint
// boxes, each word under a flat, transparent button captioned with its gloss
// that plays the word's recording.
class WordPages : public QObject
{
    Q_OBJECT

public:
    explicit WordPages(PageHost& host);

private:
    // Draws the column's words one line apart from the page's first line.
    static void paintColumn(
        toolkit::PaintBox& box, const content::WordPage& page, const content::WordColumn& column);
    void playWord(const content::WordEntry& entry);

    PageHost& m_host;
};

} // namespace lesson::pages
