// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/lessonsheets.h"
#include "lesson/questionstate.h"

#include <QObject>

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace toolkit {
class PaintBox;
}

namespace lesson::content {
struct CardDeck;
struct CardsSheet;
struct Item;
} // namespace lesson::content

namespace lesson::content::lesson2 {
struct Page;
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

// A card as a cards page shows it, from its item: the said form only where
// the page shows it.
struct CardFace
{
    std::string text; // in Unicode: the question and what the box reads as
    std::string coded; // in the lesson's font
    const char* meaning;
    const char* recording;
    std::string saidCoded; // "[...]" in the font where the said form differs; else empty
    QString said; // what the said box reads as: "発音 [정뉴장]"; else empty
};
CardFace cardFace(const content::Item& card, bool withSaid);

// A page of cards. 出題 draws a card, at random or from the row's deck, and
// makes it the window's current question; 意味 and the speaker act on
// whatever number that holds, also one a quiz of the window left there. What
// is drawn stays through page switches and repaints. Enter presses 出題 while
// the page shows and no other button has the focus.
class CardsPage : public QObject
{
    Q_OBJECT

public:
    // The cards of the page's deck on its sheet, owned by that sheet; the
    // explanation and steps of the lesson's row of the page, where it has
    // one, stand where the deck's row places its texts.
    explicit CardsPage(PageHost& host, const content::SheetPage<content::CardDeck>& page);

    // A cards page for each of pages.
    static void makePages(PageHost& host, const content::SheetPages<content::CardDeck>& pages);

private:
    void drawNewCard();
    void showMeaning();
    void playCard();
    const CardFace& currentCard() const;

    const content::CardsSheet& m_rows;
    std::vector<CardFace> m_faces;
    QuestionState& m_questions;
    LessonSound& m_sound; // the player of the window the pages are on
    QuestionSet m_cards;
    Deck m_deck;
    QPushButton* m_question = nullptr;
    toolkit::PaintBox* m_card = nullptr;
    toolkit::PaintBox* m_said = nullptr;
    QLabel* m_meaning = nullptr;
};

} // namespace lesson::pages
