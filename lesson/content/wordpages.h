// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/control.h"

#include <array>
#include <span>
#include <string>

namespace lesson::content {

// One word of a word page: a flat button captioned with blanks and the gloss,
// over the word drawn in Hangul; a click plays the recording.
struct WordEntry
{
    const char* button; // its object name
    Box box;
    // The blanks before the gloss: counts of ideographic (I) and ASCII (A)
    // spaces in order, "5I+1A+1I".
    const char* blanks;
    const char* gloss;
    Look look;
    const char* recording;
    const char* coded; // jamo-coded word, drawn in black
};

// "5I+1A+1I" and "囲んで" -> five U+3000, one space, one U+3000, "囲んで".
std::string wordCaption(const WordEntry& entry);

// A paint box with its words drawn in black, one under another.
struct WordColumn
{
    Control paintBox;
    std::span<const WordEntry> entries;
};

// Word k (from 0) of a column is drawn at (2, firstLine + k * step) of the
// paint box. The labels stand on the page beside the columns.
struct WordPage
{
    const char* page; // the tab sheet
    int firstLine;
    int step;
    std::span<const WordColumn> columns;
    std::span<const Control> labels;
};

// 母音だけでできた単語, 練習１－４, 練習１－５, 練習１－６, 練習１－７ / ８.
extern const std::array<WordPage, 5> WordPages;

} // namespace lesson::content
