// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// What the stroke tests share: the syllables of both charts, and code points
// written and read as UTF-8.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace testcells {

// The first character of a UTF-8 string of Hangul (three-byte characters).
inline char32_t firstCodePoint(std::string_view utf8)
{
    const auto b
        = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
    return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
}

inline std::string utf8(char32_t c)
{
    return { static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
        static_cast<char>(0x80 | (c & 0x3F)) };
}

// "U_AC00": a test case name for a character.
inline std::string caseName(char32_t c)
{
    char name[16];
    std::snprintf(name, sizeof name, "U_%04X", static_cast<unsigned>(c));
    return name;
}

inline char32_t syllable(int initial, int vowel, int final = 0)
{
    return static_cast<char32_t>(0xAC00 + (initial * 21 + vowel) * 28 + final);
}

// The syllables of both lessons' charts: the 14 plain and aspirated
// consonants with ㅣㅏㅐㅓㅔㅡㅗㅜ and with ㅑㅕㅛㅠ, the 5 tense consonants
// with ㅣㅏㅐㅓㅔㅡㅗㅜ.
inline std::u32string chartSyllables()
{
    // Initial and vowel indices in Unicode order.
    constexpr int Consonants[] = { 0, 2, 3, 5, 6, 7, 9, 11, 12, 14, 15, 16, 17, 18 };
    constexpr int Tense[] = { 1, 4, 8, 10, 13 };
    constexpr int Vowels[] = { 20, 0, 1, 4, 5, 18, 8, 13 };
    constexpr int YVowels[] = { 2, 6, 12, 17 };
    std::u32string all;
    for (const int c : Consonants)
        for (const int v : Vowels)
            all += syllable(c, v);
    for (const int c : Tense)
        for (const int v : Vowels)
            all += syllable(c, v);
    for (const int c : Consonants)
        for (const int v : YVowels)
            all += syllable(c, v);
    return all;
}

} // namespace testcells
