// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/letters.h"

#include <array>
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

// ヤ行の母音, 二重母音, 濃音, on their pages' sheets in tab order. Their buttons play the letter in
// a syllable (야 for ㅑ, 까 for ㄲ); 二重母音 and 濃音 have rows under them: the ways ㅢ is said,
// the plain / aspirated / tense groups.
extern const DemonstrationPage YVowelPage;
extern const DemonstrationPage DiphthongPage;
extern const DemonstrationPage TensePage;

} // namespace lesson::content::lesson2
