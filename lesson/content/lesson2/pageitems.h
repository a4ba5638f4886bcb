// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/item.h"
#include "lesson/content/lesson2/pages.h"

#include <functional>
#include <string>

namespace lesson::content::lesson2 {

// Where an item stands in the table its page shows, for messages and lists:
// "YVowelPage ya" (a letter's sound), "ConsonantQuiz 3", "TenseChart ㄲ 2",
// "FinalSounds ㄱ" (a final's syllable), "FinalSounds ㄱ 0" (one of its
// words), "SoundChanges 連音化 1", "StreetCards 8".
using ItemVisitor = std::function<void(const std::string& row, const Item& item)>;

// Every item page shows, in the order of its table: a letter page's sounds,
// examples and compared groups; a quiz's answers in question order; the
// finals' syllables and words, the groups' words and the double finals'; the
// sound changes' examples; a word list's words; a chart's cells row by row;
// a deck's cards. A table type the walk does not know fails to compile.
void forEachItem(const Page& page, const ItemVisitor& visit);

// The same for every page in tab order.
void forEachItem(const ItemVisitor& visit);

} // namespace lesson::content::lesson2
