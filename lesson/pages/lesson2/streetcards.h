// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/questionstate.h"

#include <QObject>

class QLabel;
class QPushButton;

namespace toolkit {
class PaintBox;
}

namespace lesson::pages {
class PageHost;
}

namespace lesson::pages::lesson2 {

// 練習：街で読む: cards of the words a traveller reads first. 出題 draws a
// card from a shuffled deck (every card once before any comes again, never
// one twice in a row) twice the font's size, with its said form in brackets
// under it where that differs from the spelling (정류장 [정뉴장]), and makes it
// the window's current question; 意味 and the speaker act on whatever number that holds,
// also one a quiz of the window left there. The drawing stays through page
// switches and repaints. Enter presses 出題 while this page shows and no
// other button has the focus.
class StreetCardsPage : public QObject
{
    Q_OBJECT

public:
    StreetCardsPage(PageHost& host, const char* sheet);

private:
    void drawNewCard();
    void showMeaning();
    void playCard();

    QuestionState& m_questions;
    LessonSound& m_sound;
    QuestionSet m_cards;
    Deck m_deck;
    QPushButton* m_question = nullptr;
    toolkit::PaintBox* m_card = nullptr;
    toolkit::PaintBox* m_said = nullptr; // the said form under the card
    QLabel* m_meaning = nullptr;
};

} // namespace lesson::pages::lesson2
