// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/lessonsheets.h"
#include "lesson/questionstate.h"

#include <QObject>

#include <array>
#include <string>
#include <vector>

class QAbstractButton;
class QLabel;
class QPushButton;

namespace toolkit {
class PaintBox;
}

namespace lesson::content {
struct ListeningQuiz;
namespace lesson2 {
struct Page;
}
} // namespace lesson::content

namespace lesson::pages {

class PageHost;

// The listening quizzes of both lessons (content::ListeningQuiz). A question
// button draws the window's current question from its quiz and plays it; an
// answer is judged against that current question, whichever page (or the
// card page) set it last: the window's QuestionState. Enter presses the
// shown page's question button unless the focus is on another button, which
// it presses. Keyboard order: the question, the page's description buttons,
// the answers, then the comparison's two buttons.
//
// What a row turns on: groups dealt into slots, the shown group's pictures
// only visible and the slots named by its syllables ("까 これかな？"); the
// comparison after a miss (the verdict names the right syllable, drawn large
// beside two buttons that play the chosen and the right recording) until the
// next question or a right answer; no judgement before the page's own 出題.
class QuizPages : public QObject
{
    Q_OBJECT

public:
    QuizPages(PageHost& host, const content::SheetPages<content::ListeningQuiz>& pages);

private:
    struct Quiz
    {
        const content::ListeningQuiz* rows = nullptr;
        QuestionSet questions;
        QPushButton* question = nullptr;
        QLabel* verdict = nullptr;
        std::vector<QAbstractButton*> dealt; // the dealt quiz's slots
        std::vector<std::array<QWidget*, 3>> pictures; // per group, its choices' pictures
        toolkit::PaintBox* right = nullptr;
        QPushButton* playChosen = nullptr;
        QPushButton* playRight = nullptr;
        bool asked = false; // its own 出題 pressed
        int shownGroup = 0;
        int firstOfGroup = 0; // question number of the shown group's first syllable
        std::string chosenRecording;
        std::string rightRecording;
    };

    void makeQuiz(
        PageHost& host, Quiz& quiz, const content::SheetPage<content::ListeningQuiz>& where);
    // Empties the verdict, hides the comparison, retitles the button, draws
    // the window's current question from the quiz, shows its group and plays it.
    void ask(Quiz& quiz);
    // Judges answer k (a dealt quiz: slot k of the shown group) against the
    // current question.
    void judge(Quiz& quiz, int k);
    void showGroup(Quiz& quiz, int group);
    // Shows the right syllable (question number k) against the chosen one.
    void showComparison(Quiz& quiz, int chosen, int k);
    void hideComparison(Quiz& quiz);

    PageHost& m_host;
    // Made once at its size: the handlers keep their quiz.
    std::vector<Quiz> m_quizzes;
};

} // namespace lesson::pages
