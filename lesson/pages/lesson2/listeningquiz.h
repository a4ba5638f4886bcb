// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/questionstate.h"

#include <QObject>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace toolkit {
class PaintBox;
}

namespace lesson::content::lesson2 {
struct ListeningQuiz;
struct Page;
} // namespace lesson::content::lesson2

namespace lesson::pages {
class PageHost;
}

namespace lesson::pages::lesson2 {

// 母音の聞き分け２, 平音・激音・濃音の聞き分け and パッチムの聞き分け: the
// question button draws the window's current question from the quiz and plays
// its syllable; the answers offered are the pictured syllables of its group
// (가 카 까), each under a 「これかな？」 button judged against the window's
// current question as 第１課's quizzes are. After a wrong answer the right
// syllable is named in the verdict and drawn with the lesson's font, and two
// buttons play the chosen and the right syllable's recordings, to compare
// them, until the next question or a right answer. Until the page's own 出題
// is pressed, an answer is not judged: the verdict line asks for 出題. sheets names the tab
// sheets of the quiz pages in tab order; each page's row names its quiz.
//
// The controls that act on the questions are named in the quiz's row
// ("ConsonantQuizQuestion", "ConsonantQuizAnswer2" ...); the pictures and
// texts start with the quiz's name: "...Group1Picture2" (the pictures of
// every group, only the shown group's visible), "...Explanation", "...Steps".
class ListeningQuizPages : public QObject
{
    Q_OBJECT

public:
    ListeningQuizPages(PageHost& host, const std::vector<const char*>& sheets);

private:
    struct Quiz
    {
        const content::lesson2::ListeningQuiz* rows = nullptr;
        QuestionSet questions;
        QPushButton* question = nullptr;
        std::array<QPushButton*, 3> answers {};
        std::vector<std::array<QWidget*, 3>> pictures; // per group, its choices' pictures
        QLabel* verdict = nullptr;
        toolkit::PaintBox* right = nullptr;
        QPushButton* playChosen = nullptr;
        QPushButton* playRight = nullptr;
        bool asked = false; // 出題 pressed: answers before it are neither judged nor reported
        int shownGroup = 0;
        int firstOfGroup = 0; // question number of the shown group's first syllable
        std::string chosenRecording;
        std::string rightRecording;
    };

    void makeQuiz(PageHost& host, Quiz& quiz, QWidget& page, const content::lesson2::Page& about);
    // Empties the verdict, hides the comparison, draws the window's current
    // question from the quiz, shows its group and plays it.
    void ask(Quiz& quiz);
    // Judges the shown group's answer slot against the current question.
    void judge(Quiz& quiz, int slot);
    void showGroup(Quiz& quiz, int group);
    // Shows the right syllable (question number k) against the chosen one.
    void showComparison(Quiz& quiz, int chosen, int k);
    void hideComparison(Quiz& quiz);

    PageHost& m_host;
    // Made once at its size: the handlers keep their quiz.
    std::vector<Quiz> m_quizzes;
};

} // namespace lesson::pages::lesson2
