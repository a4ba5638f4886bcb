// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

namespace hangul {

// Precomposed Hangul syllables, U+AC00 to U+D7A3. The syllable of initial i,
// vowel v and final f, each counted from 0 in Unicode's order (final 0 is
// none), is U+AC00 + (i * 21 + v) * 28 + f.
//   initials: ㄱ ㄲ ㄴ ㄷ ㄸ ㄹ ㅁ ㅂ ㅃ ㅅ ㅆ ㅇ ㅈ ㅉ ㅊ ㅋ ㅌ ㅍ ㅎ
//   vowels:   ㅏ ㅐ ㅑ ㅒ ㅓ ㅔ ㅕ ㅖ ㅗ ㅘ ㅙ ㅚ ㅛ ㅜ ㅝ ㅞ ㅟ ㅠ ㅡ ㅢ ㅣ
inline constexpr char32_t FirstSyllable = 0xAC00;
inline constexpr char32_t LastSyllable = 0xD7A3;
inline constexpr int InitialCount = 19;
inline constexpr int VowelCount = 21;
inline constexpr int FinalCount = 28; // "no final" included
// The vowels as letters (compatibility jamo), in the same order: ㅏ is U+314F.
inline constexpr char32_t FirstVowelLetter = 0x314F;
inline constexpr char32_t LastVowelLetter = 0x3163;

struct SyllableParts
{
    int initial = 0;
    int vowel = 0;
    int final = 0;

    friend constexpr bool operator==(const SyllableParts&, const SyllableParts&) = default;
};

constexpr bool isSyllable(char32_t c)
{
    return c >= FirstSyllable && c <= LastSyllable;
}

// The parts of c, which must be a syllable (isSyllable).
constexpr SyllableParts partsOf(char32_t c)
{
    const int offset = static_cast<int>(c - FirstSyllable);
    return { offset / (VowelCount * FinalCount), offset / FinalCount % VowelCount,
        offset % FinalCount };
}

// The syllable of parts within their counts.
constexpr char32_t syllableOf(SyllableParts p)
{
    return FirstSyllable
        + static_cast<char32_t>((p.initial * VowelCount + p.vowel) * FinalCount + p.final);
}

// The letter of vowel v (0 to VowelCount - 1): 0 -> ㅏ.
constexpr char32_t vowelLetter(int v)
{
    return FirstVowelLetter + static_cast<char32_t>(v);
}

constexpr bool isVowelLetter(char32_t c)
{
    return c >= FirstVowelLetter && c <= LastVowelLetter;
}

} // namespace hangul
