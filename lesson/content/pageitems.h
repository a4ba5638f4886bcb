// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/item.h"

#include <functional>
#include <string>

namespace lesson::content {

// 第１課's tables of items, in the order the walk visits them.
enum class Lesson1Table { Demonstrations, Quizzes, Charts, WordPages, SimilarWords, Names, Cards };

// Where an item of 第１課 stands: its table, the tab sheet of the page that
// shows it, and its row for messages and lists: "Demonstrations a",
// "lesson1.gums 3", "Charts ㄱ 2", "WordPages SpeedButton12",
// "SimilarWords BitBtn120 1", "Names Button147", "Cards 8".
struct Lesson1Place
{
    Lesson1Table table;
    const char* sheet;
    std::string row;
};

using Lesson1Visitor = std::function<void(const Lesson1Place& where, const Item& item)>;

// Every item a table shows, in the order of its rows: the description buttons
// that say a sound; a quiz's answers in question order; a chart's cells row by
// row; the word pages' words column by column; the similar words row by row;
// the names; the cards. A chart's cells are built from codes, so the item
// lives only as long as the visit.
void forEachItem(Lesson1Table table, const Lesson1Visitor& visit);

// The same for every table, in the order of Lesson1Table.
void forEachLesson1Item(const Lesson1Visitor& visit);

} // namespace lesson::content
