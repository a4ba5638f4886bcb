// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QObject>

#include <array>

class QLabel;
class QPushButton;

namespace lesson {
class QuestionState;
class TLesson1;
} // namespace lesson

namespace toolkit {
class Picture;
}

// The description buttons: X(name, page, row), where page and row index
// lesson::content::DemonstrationPages and its buttons (rows in screen order).
// clang-format off
#define HANMIRE_DEMONSTRATION_BUTTONS(X) \
    X(Button6, 0, 0) X(Button1, 0, 1) X(Button7, 0, 2) X(Button2, 0, 3) \
    X(Button8, 0, 4) X(Button5, 0, 5) X(Button3, 0, 6) X(Button4, 0, 7) \
    X(Button29, 1, 0) X(Button30, 1, 1) X(Button31, 1, 2) \
    X(Button50, 2, 0) X(Button51, 2, 1) X(Button52, 2, 2) X(Button53, 2, 3) \
    X(Button83, 3, 0) X(Button84, 3, 1) X(Button85, 3, 2) \
    X(Button114, 4, 0) X(Button115, 4, 1) X(Button127, 4, 2)
// clang-format on

namespace lesson::pages {

// The letter demonstrations of 単母音字 and the four consonant pages: each
// description button animates its letter's stroke order in its page's
// demonstration picture, and on 単母音字 then pronounces the letter.
class DemonstrationPages : public QObject
{
    Q_OBJECT

public:
    explicit DemonstrationPages(TLesson1& window);

    // One per page, in the order of lesson::content::DemonstrationPages.
    toolkit::Picture* ImageBox = nullptr;
    toolkit::Picture* Image44 = nullptr;
    toolkit::Picture* Image91 = nullptr;
    toolkit::Picture* Image167 = nullptr;
    toolkit::Picture* Image229 = nullptr;

    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label22 = nullptr;

#define HANMIRE_DECLARE_DEMONSTRATION(name, page, row)                                             \
    QPushButton* name = nullptr;                                                                   \
    void name##Click();
    HANMIRE_DEMONSTRATION_BUTTONS(HANMIRE_DECLARE_DEMONSTRATION)
#undef HANMIRE_DECLARE_DEMONSTRATION

private:
    // Blank picture, the seven stroke frames 150 ms apart, the letter, then
    // (on 単母音字) its recording. A click during a wait runs its own whole
    // sequence there; this one then goes on with its next frame.
    void demonstrate(int page, int row);

    std::array<toolkit::Picture*, 5> m_pictures {};

    QuestionState& m_questions;
};

} // namespace lesson::pages
