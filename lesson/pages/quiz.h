// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/questionstate.h"

#include <QObject>

#include <array>

class QLabel;
class QPushButton;

namespace lesson::pages {

class PageHost;

// The listening quizzes of 母音の聞き分け and the four consonant pages. A
// question button draws the window's current question and plays it; an
// answer button is judged against that current question, whichever page (or
// the card page) set it last: the window's QuestionState. Enter presses the
// shown page's question button unless the focus is on another button, which
// it presses.
class QuizPages : public QObject
{
    Q_OBJECT

public:
    explicit QuizPages(PageHost& host);

private:
    struct Quiz
    {
        QPushButton* question = nullptr;
        QLabel* feedback = nullptr;
        QuestionSet questions;
    };

    // Empties the feedback, retitles the button, draws the window's current
    // question from the quiz and plays its recording.
    void ask(Quiz& quiz);
    // Right when the current question is k, with the feedback sound and label.
    void judge(Quiz& quiz, int k);

    QuestionState& m_questions;
    std::array<Quiz, 5> m_quizzes;
};

} // namespace lesson::pages
