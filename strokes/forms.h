// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Inside the library only: the shapes a letter takes beside others.
#pragma once

#include "strokes/strokes.h"

#include <string>

namespace strokes::detail {

enum class Position {
    Alone,
    BeforeRightVowel, // an initial with a vowel on its right (가, 기, 과 is not)
    AfterU, // the second vowel of ㅝ and ㅞ
};

// The letter's strokes in the unit square as it stands in that position:
// its own strokes unless it takes another shape there (ㄱ ㅋ ㄲ sweep to the
// lower left before a vowel on their right; ㅓ and ㅔ after ㅜ carry their
// short bar low). Throws std::out_of_range for a jamo without strokes.
const std::vector<Stroke>& formOf(char32_t jamo, Position position);

// "U+AC00", for messages.
std::string codePointName(char32_t c);

} // namespace strokes::detail
