// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/control.h"

#include <array>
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
struct Demonstration
{
    Control button;
    const char* stem;
    Control letter;
};

struct DemonstrationPage
{
    const char* page;
    Control stage; // the demonstration picture that receives the frames
    bool autoSize; // the stage takes the size of each bitmap it shows
    bool playsRecording; // the vowel page plays "Sounds\\" + stem + ".wav" after the frames
    std::span<const Demonstration> buttons;
    std::span<const Control> labels;
};

// 単母音字, 唇音, 歯茎音, 硬口蓋音, 軟口蓋音・喉音; buttons in keyboard order.
extern const std::array<DemonstrationPage, 5> DemonstrationPages;

} // namespace lesson::content
