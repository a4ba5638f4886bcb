// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/lesson2/pages.h"

#include <array>
#include <iterator>
#include <variant>
#include <vector>

namespace lesson::content {

struct CardDeck;
struct ChartPage;
struct NamesTable;
struct SimilarRowsTable;

// A tab sheet of a lesson window: its object name and its tab's caption.
struct Sheet
{
    const char* name;
    const char* caption;
};

// 第１課 in tab order.
extern const std::array<Sheet, 16> Lesson1Sheets;

// 第２課 in tab order: "Lesson2Sheet1" onwards, captioned as lesson2::Pages.
std::vector<Sheet> lesson2Sheets();

// A page of a family as every family is given it: the tab sheet it stands
// on, the table it shows, and the lesson's row of the page where the lesson
// has one (its explanation and steps).
template <typename T> struct SheetPage
{
    const char* sheet;
    const T& table;
    const lesson2::Page* about = nullptr;
};
template <typename T> using SheetPages = std::vector<SheetPage<T>>;

// A page of 第１課 on the sheet its row names.
SheetPage<DemonstrationPage> lesson1Page(const DemonstrationPage& row);
SheetPage<ListeningQuiz> lesson1Page(const ListeningQuiz& row);
SheetPage<WordPage> lesson1Page(const WordPage& row);
SheetPage<Chart> lesson1Page(const ChartPage& row);
SheetPage<CardDeck> lesson1Page(const CardDeck& row);
SheetPage<NamesTable> lesson1Page(const NamesTable& row);
SheetPage<SimilarRowsTable> lesson1Page(const SimilarRowsTable& row);

// 第１課's pages of a family from its table, in the table's order.
template <typename Rows> auto lesson1Pages(const Rows& rows)
{
    std::vector<decltype(lesson1Page(*std::begin(rows)))> pages;
    for (const auto& row : rows)
        pages.push_back(lesson1Page(row));
    return pages;
}
// The tables that are a page of their own.
inline SheetPages<CardDeck> lesson1Pages(const CardDeck& deck)
{
    return { lesson1Page(deck) };
}
inline SheetPages<NamesTable> lesson1Pages(const NamesTable& names)
{
    return { lesson1Page(names) };
}
inline SheetPages<SimilarRowsTable> lesson1Pages(const SimilarRowsTable& rows)
{
    return { lesson1Page(rows) };
}

// 第２課's pages that show a table of type T, in tab order, each on the
// sheet of its place in the lesson and with its row (which names the table).
// Every list of letter pages, quizzes, word lists or charts the lesson has,
// for its families and for anything that reads its tables, comes from here.
template <typename T> SheetPages<T> lesson2Pages()
{
    const std::vector<Sheet> sheets = lesson2Sheets();
    SheetPages<T> pages;
    for (std::size_t i = 0; i < lesson2::Pages.size(); ++i)
        if (const T* const* table = std::get_if<const T*>(&lesson2::Pages[i].table))
            pages.push_back({ sheets[i].name, **table, &lesson2::Pages[i] });
    return pages;
}

} // namespace lesson::content
