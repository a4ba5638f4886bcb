// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/boards.h"
#include "lesson/content/control.h"
#include "lesson/content/item.h"

#include <array>
#include <span>
#include <string>

namespace lesson::content {

// One word of a word page: a flat button captioned with blanks and the
// word's meaning (its gloss), over the word drawn in black; a click plays the
// word's recording.
struct WordEntry
{
    const char* button; // its object name
    Box box;
    // The blanks before the gloss: counts of ideographic (I) and ASCII (A)
    // spaces in order, "5I+1A+1I".
    const char* blanks;
    Look look; // the gloss's
    Item word;
};

// "5I+1A+1I" and "囲んで" -> five U+3000, one space, one U+3000, "囲んで".
std::string wordCaption(const WordEntry& entry);

// A paint box with its words drawn in black, one under another.
struct WordColumn
{
    Control paintBox;
    std::span<const WordEntry> entries;
};

// Where 第２課's words stand: under the page's texts, dealt in order down
// `columns` item boards side by side, the first at boardLeft, one every pitch
// pixels, each pitch - gap wide; a word's button is buttonWidth wide.
struct WordBoards
{
    int columns = 0; // 0: no boards
    int boardLeft = 0;
    int pitch = 0;
    int gap = 0;
    int buttonWidth = 0;
    BoardLayout boardLayout = LessonBoard; // the buttons over the drawn words
};

// A page of words. Word k (from 0) of a column or board is drawn at
// (left, firstLine + k * step) of its paint box. The labels stand on the page
// beside the columns.
//
// What 第２課 added are options that 第１課's rows leave off: words as items
// on boards, each drawn with its said form in brackets beside its meaning,
// Sino-Korean ones in maroon when sinoKoreanInMaroon is set, under the texts
// of the lesson's page that shows the row, on a page that scrolls where the
// texts ask for it. Their controls are named by one rule from controls
// ("WordList2"): the scroll area WordList2Scroll, the texts
// WordList2Explanation and WordList2Steps, board c (from 1)
// WordList2Column<c>, and its k-th word's button (from 0)
// WordList2Column<c>Item<k>.
struct WordPage
{
    const char* page = nullptr; // the tab sheet; none where the lesson's page order gives it
    int firstLine = 0;
    int step = 0;
    std::span<const WordColumn> columns = {};
    std::span<const Control> labels = {};
    int left = 0;
    std::span<const Item> words = {};
    const char* controls = nullptr;
    WordBoards boards = {};
    bool sinoKoreanInMaroon = false;
    PageTexts texts = {};
};

// 母音だけでできた単語, 練習１－４, 練習１－５, 練習１－６, 練習１－７ / ８.
extern const std::array<WordPage, 5> WordPages;

} // namespace lesson::content
