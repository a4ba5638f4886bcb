// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/lesson2/items.h"
#include "lesson/content/lesson2/quizzes.h"

#include <array>
#include <span>
#include <string_view>

namespace lesson::content::lesson2 {

// A letter the lesson adds: its stem in file names (as the stroke library
// names it), its compatibility jamo and its byte in the jamo code.
struct NewLetter
{
    const char* stem; // "ya", "wa", "gg"
    const char* jamo; // UTF-8: "ㅑ"
    char code;
};

// The y-vowels (ㅑㅕㅛㅠㅒㅖ), the w-vowels and ㅢ (ㅘㅙㅚㅝㅞㅟㅢ) and the
// tense consonants (ㄲㄸㅃㅆㅉ).
extern const std::array<NewLetter, 18> NewLetters;

const NewLetter* findNewLetter(std::string_view stem);

// A description button: it animates the letter's stroke order, then plays
// the sound of the letter in a syllable.
struct LetterDemonstration
{
    const char* stem; // a NewLetters stem
    const char* caption; // how to say it, and the stroke order
    Item sound; // 야 for ㅑ, 까 for ㄲ
};

// A page of description buttons, with rows a speaker button plays under
// them: the ways ㅢ is said, the plain / aspirated / tense groups.
struct LetterPage
{
    std::span<const LetterDemonstration> letters;
    const char* examplesCaption; // heads the rows; empty without rows
    std::span<const Item> examples; // each row one word, written and said
    std::span<const ChoiceGroup> comparisons; // each row a group heard side by side
    // What its controls' names start with: "TenseLetters" (TenseLettersScroll ...).
    const char* controls;
};

// ヤ行の母音, 二重母音, 濃音.
extern const LetterPage YVowelPage;
extern const LetterPage DiphthongPage;
extern const LetterPage TensePage;

} // namespace lesson::content::lesson2
