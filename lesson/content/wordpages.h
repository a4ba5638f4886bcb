// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <array>
#include <span>
#include <string>

namespace lesson::content {

// The font of a gloss: the window's font, or a variant of it.
enum class GlossFont {
    Window,
    Maroon, // a Sino-Korean word
    Green, // a Japanese word
    FullWidth15, // full-width Latin letters at 15 px
    Ascii16, // ASCII letters at 16 px
};

// One word of a word page: a flat button captioned with blanks and the gloss,
// over the word drawn in Hangul.
struct WordEntry
{
    const char* button;
    int top;
    int width;
    // The blanks before the gloss: counts of ideographic (I) and ASCII (A)
    // spaces in order, "5I+1A+1I".
    const char* blanks;
    const char* gloss;
    GlossFont font;
    const char* recording;
    const char* coded; // jamo-coded word, drawn in black
    int height = 0; // 0: the page's button height
};

// "5I+1A+1I" and "囲んで" -> five U+3000, one space, one U+3000, "囲んで".
std::string wordCaption(const WordEntry& entry);

struct WordColumn
{
    const char* paintBox;
    int left, top, width, height;
    std::span<const WordEntry> entries;
};

// Word k (from 0) of a column is drawn at (2, firstLine + k * step) of the
// paint box; its button's top is 8 + k * pitch.
struct WordPage
{
    const char* page;
    int firstLine;
    int step;
    int pitch;
    int buttonHeight;
    std::span<const WordColumn> columns;
};

// 母音だけでできた単語, 練習１－４, 練習１－５, 練習１－６, 練習１－７ / ８.
extern const std::array<WordPage, 5> WordPages;

} // namespace lesson::content
