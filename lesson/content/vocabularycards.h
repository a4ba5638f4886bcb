// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "hangul/surface.h"
#include "lesson/content/control.h"
#include "lesson/content/item.h"

#include <array>
#include <span>

namespace lesson::content {

// 練習１－１３: card k is drawn in Hangul by 出題, its meaning is shown by 意味
// and its recording played by the speaker button. Its recording says the
// written form.
extern const std::array<Item, 56> VocabularyCards;

// The controls of a cards page that act on the current card (練習１－１３,
// 練習：街で読む), and how it draws and deals its cards.
struct CardsSheet
{
    const char* page; // the tab sheet; none where the lesson gives it
    Control question; // 出題: draws a new card
    Control card; // the paint box the card is drawn in
    Control meaningButton; // 意味：
    Control meaning; // the meaning, empty until asked for
    Control speaker; // plays the card
    std::span<const Control> labels;
    const char* key = nullptr; // the cards' key in the practice record
    // The card drawn this many times the font's size; scaled, centred in its
    // box, else from its corner.
    int scale = 1;
    // From a shuffled deck, every card once before any comes again, rather
    // than at random.
    bool deck = false;
    // Under the card, its said form in brackets where that differs from the
    // spelling; none without a name.
    Control said {};
    // Where a card drawn at the font's size starts in its box.
    hangul::Point origin {};
    // What the page's own controls are named from ("StreetCards").
    const char* controls = nullptr;
    // The page's texts, named from controls; the controls stand where their
    // rows put them.
    PageTexts texts {};
};
extern const CardsSheet CardsPage;

// A cards page's row: its controls and the cards it draws from. Card k is
// the record's item of its Hangul under the controls' key.
struct CardDeck
{
    const char* name; // the page's object name
    const CardsSheet& controls;
    std::span<const Item> cards;
};
// 練習１－１３.
extern const CardDeck VocabularyDeck;

} // namespace lesson::content
