// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/control.h"
#include "lesson/content/item.h"
#include "lesson/content/lesson2/quizzes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lesson::content {

// A letter of the lesson: its file stem and its byte in the jamo code.
struct Letter
{
    const char* stem;
    char code;
};

// The simple vowels in the order of the syllable grids' columns.
extern const std::array<Letter, 8> VowelLetters;
// The consonants in chart order; "q" is the one silent at the start of a syllable.
extern const std::array<Letter, 14> ConsonantLetters;

const Letter* findLetter(std::string_view stem);

// "mi" -> {"m", "i"}, "qeo" -> {"q", "eo"}; nothing when the stem is not a
// consonant stem followed by a vowel stem.
struct SyllableStems
{
    std::string consonant;
    std::string vowel;
};
std::optional<SyllableStems> splitSyllableStem(std::string_view stem);

// The jamo-coded syllable of a consonant and a vowel stem: "m", "i" -> A2 C4.
std::string syllableCode(std::string_view consonant, std::string_view vowel);

// A description button: clicking it animates the letter's stroke order in its
// page's demonstration picture. Beside it stands the letter's small picture.
// A button with a sound then plays it: the vowel said alone (아 for ㅏ), or
// the letter in a syllable (야 for ㅑ).
struct Demonstration
{
    Control button;
    const char* stem;
    Control letter;
    Item sound = {};
};

// Buttons stacked down a page instead of standing in their rows' boxes: each
// caption wrapped to the button's width, a sentence (ending in 。) starting a
// line of its own unless it fits on the line before, the button as tall as
// its lines and read by a screen reader as its letter and whole caption; the
// letter's picture stands beside it, centred on it. The stage stands halfway
// down the buttons, in view whichever is clicked.
struct ButtonColumn
{
    int gap; // between two buttons, and below the last button or the stage
    int letterLeft;
    int letterSize;
    int buttonLeft;
    int buttonWidth;
    int minHeight;
    // What the style keeps free around a push button's caption, across and down.
    hangul::Point padding;
};

// Rows under the buttons, under a caption across the scrolled page, each a line with a speaker at
// its left that plays it: a word written and said (the ways ㅢ is said), or a group of syllables
// heard side by side (가 카 까), a pause between them. The Korean is drawn
// with the lesson's font in one paint box, the words' meanings beside it.
struct DemonstrationRows
{
    const char* caption; // heads the rows, wrapped to the page's texts' width
    Look look; // the caption's
    const char* exampleHint; // a word's speaker's
    const char* comparisonHint; // a group's speaker's
    std::span<const Item> examples;
    std::span<const ChoiceGroup> comparisons;
    int captionGap; // below the caption
    int line; // a row's height
    int speakerLeft;
    int speakerSize;
    int boxLeft; // the paint box's
    hangul::Point inset; // where a row's Korean stands in its line of the box
    int boxMargin; // right of the widest row
    int pitch; // a syllable of a group, and the gap after it
    std::uint32_t pauseMs; // between a group's syllables
    int meaningGap; // between the box and a meaning
    int meaningTop; // a meaning's top in its line
    int meaningHeight; // its label's; the label is as wide as its text
};

// A page of description buttons. Its options, left off on 第１課's pages: a
// page's texts (on a scrolled page where they ask for one), buttons stacked
// in a column, and rows under them, which stand under the texts.
// A page with a name names its other controls by it: the scrolled page
// "<name>Scroll", its texts "<name>Explanation" and "<name>Steps", the rows'
// caption "<name>RowsCaption", their paint box "<name>Rows", and in row r the
// speaker "<name>Speaker<r>" and a word's meaning "<name>Meaning<r>".
struct DemonstrationPage
{
    const char* page; // the tab sheet; none where the lesson gives its sheets
    Control stage; // the demonstration picture that receives the frames
    bool autoSize; // the stage takes the size of each bitmap it shows
    std::span<const Demonstration> buttons;
    std::span<const Control> labels;
    const char* name = nullptr;
    const PageTexts* texts = nullptr;
    const ButtonColumn* column = nullptr;
    const DemonstrationRows* rows = nullptr;
};

// 単母音字, 唇音, 歯茎音, 硬口蓋音, 軟口蓋音・喉音; buttons in keyboard order.
extern const std::array<DemonstrationPage, 5> DemonstrationPages;

} // namespace lesson::content
