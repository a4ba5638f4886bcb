// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <string_view>

namespace lesson::content::lesson2 {

// A Korean syllable or word as the lesson shows and says it. The coded forms
// are the jamo code the lesson's bitmap font draws; the recording speaks the
// said form where there is one, else the written one.
//   {"국물", AE..., "スープ・汁", "궁물", 5F..., "Sounds\\l2_gukmul.wav"}
struct Item
{
    const char* hangul = nullptr; // as written, UTF-8
    const char* coded = ""; // the written form in the jamo code
    const char* meaning = ""; // Japanese; empty for a syllable heard for its sound
    const char* said = ""; // as said, where it differs from the written form
    const char* saidCoded = ""; // the said form in the jamo code
    const char* recording = ""; // "Sounds\\l2_" + the written form in Latin letters + ".wav"
    bool sinoKorean = false; // a word made of Chinese characters: maroon on the word pages

    std::string_view spoken() const { return *said ? said : hangul; }
};

} // namespace lesson::content::lesson2
