// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/questionstate.h"

#include <QObject>

#include <functional>

class QLabel;
class QPushButton;

namespace toolkit {
class PaintBox;
}

namespace lesson::content {
struct CardsSheet;
}

namespace lesson::pages {

class PageHost;

// The controls of a card page, made on page from its rows (the labels first)
// and bound: 出題 runs draw, 意味 showMeaning and the speaker, read as 発音,
// play. They take the focus in that order, and Enter presses 出題 while the
// page shows and no other button has the focus.
struct CardControls
{
    QPushButton* question;
    toolkit::PaintBox* card;
    QLabel* meaning;
};
CardControls makeCardControls(PageHost& host, QWidget& page, const content::CardsSheet& rows,
    std::function<void()> draw, std::function<void()> showMeaning, std::function<void()> play);

// 練習１－１３: the vocabulary cards. 出題 draws a card picked at random and
// makes it the window's current question; 意味 and the speaker act on
// whatever number that holds, also one a quiz left there. Enter presses 出題
// while this page shows and no other button has the focus.
class CardsPage : public QObject
{
    Q_OBJECT

public:
    explicit CardsPage(PageHost& host);

private:
    void drawNewCard();
    void showMeaning();
    void playCard();

    QuestionState& m_questions;
    LessonSound& m_sound; // the player of the window the pages are on
    QuestionSet m_cards;
    QPushButton* m_question = nullptr;
    toolkit::PaintBox* m_card = nullptr;
    QLabel* m_meaning = nullptr;
};

} // namespace lesson::pages
