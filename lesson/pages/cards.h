// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/questionstate.h"

#include <QObject>

class QLabel;
class QPushButton;

namespace lesson {
class TLesson1;
}

namespace toolkit {
class PaintBox;
}

namespace lesson::pages {

// 練習１－１３: the vocabulary cards. 出題 draws a card picked at random and
// makes it the window's current question; 意味 and the speaker act on
// whatever number that holds, also one a quiz left there. Enter presses 出題
// while this page shows and no other button has the focus.
class CardsPage : public QObject
{
    Q_OBJECT

public:
    explicit CardsPage(TLesson1& window);

    QLabel* Label57 = nullptr;
    QPushButton* Button165 = nullptr;
    QLabel* Label58 = nullptr;
    toolkit::PaintBox* PaintBox23 = nullptr;
    QPushButton* Button166 = nullptr;
    QLabel* Label59 = nullptr;
    QLabel* Label60 = nullptr;
    QLabel* Label61 = nullptr;

    void Button165Click();
    void Button166Click();
    void BitBtn131Click();

private:
    void drawNewCard();
    void showMeaning();
    void playCard();

    QuestionState& m_questions;
    QuestionSet m_cards;
};

} // namespace lesson::pages
