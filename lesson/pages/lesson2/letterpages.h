// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/lesson2/items.h"

#include <QFont>
#include <QObject>
#include <QString>

#include <array>
#include <vector>

namespace lesson::content {
struct ChoiceGroup;
}

namespace lesson::content::lesson2 {
struct LetterDemonstration;
struct LetterPage;
struct Page;
} // namespace lesson::content::lesson2

namespace toolkit {
class Picture;
}

namespace lesson::pages {
class PageHost;
}

namespace lesson::pages::lesson2 {

// ヤ行の母音, 二重母音 and 濃音: the page's explanation and what to click, then
// one description button per letter beside its small picture, each saying how
// to make the sound and the stroke order; a click animates the letter's
// strokes in the page's stage picture, then plays the letter in a syllable.
// Under them, where the page has them, rows with a speaker each: a word
// written and said (the ways ㅢ is said), or a group of syllables heard side
// by side (가 카 까). Korean in the rows is drawn with the lesson's font. The
// page scrolls where it is taller than the sheet. sheets names the tab sheets
// in the order of the pages.
class LetterPages : public QObject
{
    Q_OBJECT

public:
    LetterPages(PageHost& host, const std::vector<const char*>& sheets);

    // A caption laid out in lines no wider than width in font, each sentence
    // (ending in 。) starting a line of its own unless it fits on the line
    // before: "…でよい。\n筆順は縦→横→横".
    static QString wrapped(const QString& caption, const QFont& font, int width);

private:
    void makePage(const char* prefix, QWidget& sheet, const content::lesson2::Page& page,
        const content::lesson2::LetterPage& table);
    void demonstrate(toolkit::Picture& stage, const content::lesson2::LetterDemonstration& row);
    void playExample(const content::lesson2::Item& item);
    void playGroup(const content::ChoiceGroup& group);

    PageHost& m_host;
};

} // namespace lesson::pages::lesson2
