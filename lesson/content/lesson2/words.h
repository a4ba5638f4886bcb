// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/item.h"
#include "lesson/content/vocabularycards.h"
#include "lesson/content/wordpages.h"

#include <array>
#include <span>

namespace lesson::content::lesson2 {

// 練習２－１ (the new vowels), 練習２－２ (the tense consonants), 練習２－３
// (final consonants).
extern const std::array<WordPage, 3> WordLists;

// 練習：街で読む: what a traveller reads first, on signs, at stations and
// on menus, and the greetings heard most. 出題 draws card k large with its
// said form under it, 意味 shows its meaning, the speaker says it.
extern const std::array<Item, 28> StreetCards;

// The controls of 練習：街で読む: a heading and 単語： as its labels, the
// card drawn twice the font's size from a shuffled deck, and its said form
// under it. Its page is the sheet the lesson's page order gives, so the row
// names none.
extern const CardsSheet StreetCardsPage;

extern const CardDeck StreetCardDeck;

} // namespace lesson::content::lesson2
