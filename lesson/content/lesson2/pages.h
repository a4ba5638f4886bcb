// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <array>

namespace lesson::content::lesson2 {

// The family of pages a page belongs to; the n-th page of a family shows the
// n-th table of that family: LetterPage (YVowelPage, DiphthongPage,
// TensePage), ListeningQuiz (YVowelQuiz, ConsonantQuiz, FinalQuiz), WordLists,
// Chart (TenseChart, YVowelChart).
enum class Family {
    Demonstration,
    Quiz,
    Finals, // FinalSounds, FinalGroups, DoubleFinalWords
    SoundChanges,
    Words,
    Chart,
    Cards, // StreetCards
};

struct Page
{
    const char* caption; // the tab's caption
    Family family;
    const char* explanation; // what the page teaches
    const char* steps; // what to click, and what happens
};

// 第２課's pages in tab order.
extern const std::array<Page, 14> Pages;

// The n-th page of family in tab order; a logic_error when it has fewer.
const Page& pageOf(Family family, int n = 0);

} // namespace lesson::content::lesson2
