// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <string>
#include <string_view>

namespace lesson::content {

// A Korean syllable or word as a lesson shows and says it. The coded forms
// are the jamo code the lessons' bitmap font draws. Its said form is the
// pronunciation engine's; said holds one only where a row overrides the
// engine, with the reason beside the row. A recording of 第２課 speaks the
// said form; 第１課's were made from the written one.
//   {"국물", AE..., "スープ・汁", "", "", "Sounds\\l2_gukmul.wav"}  said [궁물]
struct Item
{
    const char* hangul = nullptr; // as written, UTF-8
    const char* coded = ""; // the written form in the jamo code
    const char* meaning = ""; // Japanese; empty for a syllable heard for its sound
    const char* said = ""; // an override of the engine's said form; empty: the engine's
    const char* saidCoded = ""; // the override in the jamo code
    const char* recording = ""; // "Sounds\\l2_" + the written form in Latin letters + ".wav"
    bool sinoKorean = false; // a word made of Chinese characters: maroon on the word pages

    // What the recording speaks: the said form.
    std::string spoken() const;
};

// The said form, UTF-8: the row's override, else the engine's (국물 → 궁물).
std::string saidForm(const Item& item);
// The said form in the jamo code.
std::string saidCoded(const Item& item);
// Whether the said form differs from the written one: it is then shown in
// brackets beside it.
bool saidDiffers(const Item& item);

} // namespace lesson::content
