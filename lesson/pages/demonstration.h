// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QObject>

#include <vector>

namespace lesson {
class LessonSound;
class QuestionState;
} // namespace lesson

namespace lesson::content {
struct Demonstration;
struct DemonstrationPage;
} // namespace lesson::content

namespace toolkit {
class Picture;
}

namespace lesson::pages {

class PageHost;

// The letter demonstrations of 単母音字 and the four consonant pages: each
// description button animates its letter's stroke order in its page's
// demonstration picture, and on 単母音字 then pronounces the letter.
class DemonstrationPages : public QObject
{
    Q_OBJECT

public:
    explicit DemonstrationPages(PageHost& host);

private:
    // Blank picture, the seven stroke frames 150 ms apart, the letter, then
    // (on 単母音字) its recording. A click during a wait runs its own whole
    // sequence there; this one then goes on with its next frame.
    void demonstrate(const content::DemonstrationPage& page, toolkit::Picture& stage,
        const content::Demonstration& row);

    QuestionState& m_questions;
    LessonSound& m_sound; // the player of the window the pages are on
};

} // namespace lesson::pages
