// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <array>
#include <variant>
#include <vector>

namespace lesson::content {
struct DemonstrationPage;
struct WordPage;
struct CardDeck;
struct Chart;
struct ListeningQuiz;
} // namespace lesson::content

namespace lesson::content::lesson2 {

struct FinalTables;
struct SoundChangeList;

// The family of pages a page belongs to. Every page names the table it shows
// in its row.
enum class Family {
    Demonstration,
    Quiz,
    Finals,
    SoundChanges,
    Words,
    Chart,
    Cards,
};

struct Page
{
    const char* caption; // the tab's caption
    Family family;
    const char* explanation; // what the page teaches
    const char* steps; // what to click, and what happens
    // The table the page shows and its name in the asset list ("TenseChart");
    // a page over several tables shows them gathered in one (FinalTables).
    const char* tableName = nullptr;
    std::variant<std::monostate, const DemonstrationPage*, const ListeningQuiz*, const WordPage*,
        const Chart*, const FinalTables*, const SoundChangeList*, const CardDeck*>
        table {};
};

// 第２課's pages in tab order.
extern const std::array<Page, 14> Pages;

// A page's table of type T with its name and its page.
template <typename T> struct PageTable
{
    const char* name;
    const T& table;
    const Page& page;
};

// The tables of type T the pages show, in tab order: every list of letter
// pages, quizzes, word lists or charts, and each page's tables, come from the
// rows above.
template <typename T> std::vector<PageTable<T>> tablesOf()
{
    std::vector<PageTable<T>> tables;
    for (const Page& page : Pages)
        if (const T* const* table = std::get_if<const T*>(&page.table))
            tables.push_back({ page.tableName, **table, page });
    return tables;
}

} // namespace lesson::content::lesson2
