// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QFont>
#include <QObject>
#include <QString>

#include "lesson/content/lessonsheets.h"

#include <vector>

namespace lesson {
class LessonSound;
class QuestionState;
} // namespace lesson

namespace lesson::content {
struct Demonstration;
struct DemonstrationPage;
struct DemonstrationRows;
} // namespace lesson::content

namespace lesson::content::lesson2 {
struct Page;
}

namespace toolkit {
class Picture;
}

namespace lesson::pages {

class PageHost;

// The letter demonstrations of both lessons: each description button
// animates its letter's stroke order in its page's demonstration picture,
// then plays what its row plays (on 単母音字 the letter, on 第２課's pages the
// letter in a syllable). The page's row adds what it has: a scrolled page
// under the page's explanation and steps, buttons stacked with wrapped
// captions, and rows of words or syllable groups with a speaker each.
class DemonstrationPages : public QObject
{
    Q_OBJECT

public:
    DemonstrationPages(
        PageHost& host, const content::SheetPages<content::DemonstrationPage>& pages);

    // A caption laid out in lines no wider than width in font, each sentence
    // (ending in 。) starting a line of its own unless it fits on the line
    // before: "…でよい。\n筆順は縦→横→横".
    static QString wrapped(const QString& caption, const QFont& font, int width);

private:
    void makePage(PageHost& host, QWidget& sheet, const content::DemonstrationPage& page,
        const content::lesson2::Page* about);
    // Makes the rows under the buttons from y on and adds their speakers to
    // order.
    void makeRows(PageHost& host, QWidget& page, const content::DemonstrationPage& row,
        const content::DemonstrationRows& rows, int y, std::vector<QWidget*>& order);
    // Blank picture, the seven stroke frames 150 ms apart, the letter, then
    // its recording where the page or the button has one. A click during a
    // wait runs its own whole sequence there; this one then goes on with its
    // next frame.
    void demonstrate(const content::DemonstrationPage& page, toolkit::Picture& stage,
        const content::Demonstration& row);

    QuestionState& m_questions;
    LessonSound& m_sound; // the player of the window the pages are on
};

} // namespace lesson::pages
