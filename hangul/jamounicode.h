// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace hangul {

// Thrown when a text cannot be converted; what() names the character or byte
// and its position.
class ConversionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Unicode Hangul (UTF-8) to the jamo code. Syllables U+AC00-U+D7A3 become
// initial, vowel and final bytes (the initial ㅇ is written with its own byte,
// never "@"); a compatibility jamo (U+3131-U+3163) becomes its lone initial,
// vowel or final byte; ASCII bytes other than the code's own signs pass through.
// Example: "한글" -> AE B0 C8 5F C2 CC. A text whose code would group differently
// when drawn (the jamo "ㄱㅏ" would read back as 가) throws instead.
std::string encodeJamo(std::string_view utf8);

// The jamo code to Unicode Hangul (UTF-8), grouping bytes the way
// DrawHangulText does. A syllable with no vowel, the blank vowel, the filler
// final "x" or a byte above 7F that is no jamo cannot be written in Unicode
// and throws; a lone consonant or vowel becomes a compatibility jamo, "@" +
// vowel the vowel alone, other ASCII passes through.
std::string decodeJamo(std::string_view coded);

} // namespace hangul
