// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <array>
#include <variant>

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

} // namespace lesson::content::lesson2
