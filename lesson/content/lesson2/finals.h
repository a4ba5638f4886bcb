// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/boards.h"
#include "lesson/content/control.h"
#include "lesson/content/item.h"

#include <array>
#include <span>

namespace lesson::content::lesson2 {

// One of the seven sounds a final consonant (パッチム) can have.
struct FinalSound
{
    const char* letter; // UTF-8: "ㄱ"
    char letterCode; // the final's byte in the jamo code
    const char* likeJapanese; // "っ", "ん" or "ル": what a Japanese ear takes it for
    const char* explanation;
    Item syllable; // 가 with this final: 각
    const char* syllablePicture; // "Images\\gag.bmp"
    std::array<Item, 2> words;
};
extern const std::array<FinalSound, 7> FinalSounds;

// The letters that are said as one final sound, with words that show it.
struct FinalGroup
{
    const char* sound; // UTF-8: "ㄷ"
    const char* letters; // UTF-8, spaced: "ㄷ ㅅ ㅆ ㅈ ㅊ ㅌ ㅎ"
    const char* lettersCoded; // the same letters in the jamo code, spaced
    std::span<const Item> words;
};
extern const std::array<FinalGroup, 3> FinalGroups;

// Double finals, of which one letter is said: 값 [갑], 앉다 [안따].
extern const char* const DoubleFinalsExplanation;
extern const std::array<Item, 4> DoubleFinalWords;

// A control a row names, with the caption it shows.
struct Titled
{
    const char* name;
    const char* caption;
};

// Where an item stands on its board's line: its drawing's left and its
// button's width.
struct Slot
{
    int left;
    int width;
};

// How パッチム places and names its controls on its scrolled page, top to
// bottom. Where a control comes once per row of a table, its name is the
// name given here followed by the row's number from 0: FinalHow2 explains
// the third final sound, FinalGroup1 holds the second group's words. The
// page's own scroll area and texts are named from controls ("FinalsScroll",
// "FinalsExplanation", "FinalsSteps").
struct FinalsLayout
{
    const char* controls;
    // The page's texts and scrolling; every other text and board stands at
    // the texts' left, as wide as they are.
    PageTexts texts;
    int gap; // below a heading or a text
    int line; // a board's line of items
    int inset; // the first item's drawing from its board's top left
    // The seven sounds: the letter (16 px bold) and what it sounds like, at
    // the line's left, then a board of the syllable and its two words from
    // soundBoardLeft, and under them how to say it, indented by howIndent.
    Titled soundsHeading;
    const char* letter;
    Box letterBox; // from the line's top left; the height is unused
    const char* like;
    Box likeBox;
    const char* soundBoard;
    int soundBoardLeft;
    std::array<Slot, 3> soundSlots;
    const char* how;
    int howIndent;
    int belowSound; // between the board and its explanation
    int belowHow;
    // Which finals sound like 「ん」 and which like 「っ」, one line a kana.
    Titled kanaHeading;
    const char* kanaSounds;
    Titled kanaNote;
    int belowKana;
    // The letters said as one sound, each group's words perLine to a line.
    Titled groupsHeading;
    const char* groupLetters;
    const char* groupBoard;
    int groupPerLine;
    int groupPitch;
    int groupWidth;
    int belowGroup;
    // The double finals and their words.
    Titled doublesHeading;
    const char* doublesHow;
    const char* doublesBoard;
    int doublesPerLine;
    int doublesPitch;
    int doublesWidth;
    // How its boards' buttons stand over their items.
    BoardLayout boardLayout = LessonBoard;
};

// パッチム's tables: the seven final sounds, the letters said as one sound,
// and the double finals with their words, and how the page lays them out.
struct FinalTables
{
    std::span<const FinalSound> sounds;
    std::span<const FinalGroup> groups;
    const char* doublesExplanation;
    std::span<const Item> doubleWords;
    FinalsLayout layout;
};
extern const FinalTables Finals;

// A sound change between syllables, each example drawn written and said.
struct SoundChange
{
    const char* name; // "連音化"
    const char* explanation;
    std::array<Item, 3> examples;
};
// 発音の変化: liaison, nasalisation, ㄹ said as ㄴ after ㅁ and ㅇ,
// aspiration, silent ㅎ, palatalisation, tensing, tensing in compounds, and
// ㄴ said as ㄹ beside ㄹ.
extern const std::array<SoundChange, 9> SoundChanges;

// How 発音の変化 places and names its controls: for change n (from 0) its
// name in bold (<name>n) over its explanation (<how>n), textWidth wide at
// left, beside a board of its examples (<board>n) one line each. The page's
// own scroll area and texts are named from controls ("SoundChangesScroll").
struct SoundChangesLayout
{
    const char* controls;
    PageTexts texts; // the page's texts and scrolling; the names stand at their left
    const char* name;
    const char* how;
    int textWidth;
    int belowName;
    const char* board;
    int boardLeft;
    int boardWidth;
    int line;
    int inset; // the first example's drawing from its board's top left
    int belowChange;
    // How its boards' buttons stand over their items.
    BoardLayout boardLayout = LessonBoard;
};

// 発音の変化's table.
struct SoundChangeList
{
    std::span<const SoundChange> changes;
    SoundChangesLayout layout;
};
extern const SoundChangeList SoundChangesPage;

} // namespace lesson::content::lesson2
