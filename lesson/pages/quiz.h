// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/questionstate.h"

#include <QObject>

#include <array>
#include <string>
#include <vector>

class QAbstractButton;
class QLabel;
class QPushButton;

namespace lesson {
class TLesson1;
}

// The quizzes are numbered 0 (母音の聞き分け) and 1 to 4 (the syllable quizzes
// of lesson::content::SyllableQuizzes, in their order).
// clang-format off
#define HANMIRE_QUIZ_QUESTION_BUTTONS(X) \
    X(Button10, 0) X(Button113, 1) X(Button116, 2) X(Button117, 3) X(Button128, 4)

// Answer buttons: X(name, quiz, question).
#define HANMIRE_QUIZ_VOWEL_ANSWERS(X) \
    X(Button11, 0, 0) X(Button12, 0, 1) X(Button13, 0, 2) X(Button14, 0, 3) \
    X(Button15, 0, 4) X(Button16, 0, 5) X(Button17, 0, 6) X(Button18, 0, 7)

// The syllable grids' picture buttons belong to the lesson window.
#define HANMIRE_QUIZ_GRID_ANSWERS(X) \
    X(BitBtn1, 1, 0) X(BitBtn2, 1, 1) X(BitBtn3, 1, 2) X(BitBtn4, 1, 3) X(BitBtn5, 1, 4) \
    X(BitBtn6, 1, 5) X(BitBtn7, 1, 6) X(BitBtn8, 1, 7) X(BitBtn9, 1, 8) X(BitBtn10, 1, 9) \
    X(BitBtn11, 1, 10) X(BitBtn12, 1, 11) X(BitBtn13, 1, 12) X(BitBtn14, 1, 13) \
    X(BitBtn15, 1, 14) X(BitBtn16, 1, 15) X(BitBtn17, 1, 16) X(BitBtn18, 1, 17) \
    X(BitBtn19, 1, 18) X(BitBtn20, 1, 19) X(BitBtn21, 1, 20) X(BitBtn22, 1, 21) \
    X(BitBtn23, 1, 22) X(BitBtn24, 1, 23) X(BitBtn25, 2, 0) X(BitBtn26, 2, 1) X(BitBtn27, 2, 2) \
    X(BitBtn28, 2, 3) X(BitBtn29, 2, 4) X(BitBtn30, 2, 5) X(BitBtn31, 2, 6) X(BitBtn32, 2, 7) \
    X(BitBtn33, 2, 8) X(BitBtn34, 2, 9) X(BitBtn35, 2, 10) X(BitBtn36, 2, 11) X(BitBtn37, 2, 12) \
    X(BitBtn38, 2, 13) X(BitBtn39, 2, 14) X(BitBtn40, 2, 15) X(BitBtn41, 2, 16) \
    X(BitBtn42, 2, 17) X(BitBtn43, 2, 18) X(BitBtn44, 2, 19) X(BitBtn45, 2, 20) \
    X(BitBtn46, 2, 21) X(BitBtn47, 2, 22) X(BitBtn48, 2, 23) X(BitBtn49, 2, 24) \
    X(BitBtn50, 2, 25) X(BitBtn51, 2, 26) X(BitBtn52, 2, 27) X(BitBtn53, 2, 28) \
    X(BitBtn54, 2, 29) X(BitBtn55, 2, 30) X(BitBtn56, 2, 31) X(BitBtn57, 3, 0) X(BitBtn58, 3, 1) \
    X(BitBtn59, 3, 2) X(BitBtn60, 3, 3) X(BitBtn61, 3, 4) X(BitBtn62, 3, 5) X(BitBtn63, 3, 6) \
    X(BitBtn64, 3, 7) X(BitBtn65, 3, 8) X(BitBtn66, 3, 9) X(BitBtn67, 3, 10) X(BitBtn68, 3, 11) \
    X(BitBtn69, 3, 12) X(BitBtn70, 3, 13) X(BitBtn71, 3, 14) X(BitBtn72, 3, 15) \
    X(BitBtn73, 3, 16) X(BitBtn74, 3, 17) X(BitBtn75, 3, 18) X(BitBtn76, 3, 19) \
    X(BitBtn77, 3, 20) X(BitBtn78, 3, 21) X(BitBtn79, 3, 22) X(BitBtn80, 3, 23) \
    X(BitBtn81, 4, 0) X(BitBtn82, 4, 1) X(BitBtn83, 4, 2) X(BitBtn84, 4, 3) X(BitBtn85, 4, 4) \
    X(BitBtn86, 4, 5) X(BitBtn87, 4, 6) X(BitBtn88, 4, 7) X(BitBtn89, 4, 8) X(BitBtn90, 4, 9) \
    X(BitBtn91, 4, 10) X(BitBtn92, 4, 11) X(BitBtn93, 4, 12) X(BitBtn94, 4, 13) \
    X(BitBtn95, 4, 14) X(BitBtn96, 4, 15) X(BitBtn97, 4, 16) X(BitBtn98, 4, 17) \
    X(BitBtn99, 4, 18) X(BitBtn100, 4, 19) X(BitBtn101, 4, 20) X(BitBtn102, 4, 21) \
    X(BitBtn103, 4, 22) X(BitBtn104, 4, 23)

#define HANMIRE_QUIZ_LABELS(X) \
    X(Label2) X(Label3) X(Label4) X(Label5) X(Label9) X(Label10) X(Label11) X(Label15) \
    X(Label17) X(Label18) X(Label19) X(Label20) X(Label21) X(Label23) X(Label24) X(Label25) \
    X(Label26)
// clang-format on

namespace lesson::pages {

// The listening quizzes of 母音の聞き分け and the four consonant pages. A
// question button draws the window's current question and plays it; an
// answer button is judged against that current question, whichever
// page (or the card page) set it last: the window's QuestionState. Enter presses the shown page's
// question button unless the focus is on another button, which it presses.
class QuizPages : public QObject
{
    Q_OBJECT

public:
    explicit QuizPages(TLesson1& window);

#define HANMIRE_DECLARE_QUESTION(name, quiz)                                                       \
    QPushButton* name = nullptr;                                                                   \
    void name##Click();
#define HANMIRE_DECLARE_VOWEL_ANSWER(name, quiz, k)                                                \
    QPushButton* name = nullptr;                                                                   \
    void name##Click();
#define HANMIRE_DECLARE_GRID_ANSWER(name, quiz, k) void name##Click();
#define HANMIRE_DECLARE_LABEL(name) QLabel* name = nullptr;
    HANMIRE_QUIZ_QUESTION_BUTTONS(HANMIRE_DECLARE_QUESTION)
    HANMIRE_QUIZ_VOWEL_ANSWERS(HANMIRE_DECLARE_VOWEL_ANSWER)
    HANMIRE_QUIZ_GRID_ANSWERS(HANMIRE_DECLARE_GRID_ANSWER)
    HANMIRE_QUIZ_LABELS(HANMIRE_DECLARE_LABEL)
#undef HANMIRE_DECLARE_QUESTION
#undef HANMIRE_DECLARE_VOWEL_ANSWER
#undef HANMIRE_DECLARE_GRID_ANSWER
#undef HANMIRE_DECLARE_LABEL

private:
    struct Quiz
    {
        QWidget* page = nullptr;
        QPushButton* question = nullptr;
        QLabel* feedback = nullptr;
        QuestionSet questions;
        std::vector<QAbstractButton*> answers; // of question k
    };

    // Empties the feedback, retitles the button, draws the window's current
    // question from the quiz and plays its recording.
    void ask(int quiz);
    // Right when the current question is k, with the feedback sound and label.
    void judge(int quiz, int k);

    QuestionState& m_questions;
    std::array<Quiz, 5> m_quizzes;
};

} // namespace lesson::pages
