// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "study/jamocomposer.h"

#include "hangul/syllable.h"
#include "hangul/utf8.h"

#include <array>
#include <optional>

namespace study {

namespace {

// Compatibility jamo U+3131-U+314E (consonants) and U+314F-U+3163 (vowels).
constexpr char32_t FirstConsonant = 0x3131;
constexpr char32_t FirstVowel = hangul::FirstVowelLetter;
constexpr char32_t LastVowel = hangul::LastVowelLetter;

// For each compatibility consonant: its initial index (-1 when it starts no
// syllable, as ㄳ) and its final index (0 when it ends none, as ㄸ).
struct Consonant
{
    int initial;
    int final;
};
constexpr std::array<Consonant, 30> Consonants { {
    { 0, 1 }, // ㄱ
    { 1, 2 }, // ㄲ
    { -1, 3 }, // ㄳ
    { 2, 4 }, // ㄴ
    { -1, 5 }, // ㄵ
    { -1, 6 }, // ㄶ
    { 3, 7 }, // ㄷ
    { 4, 0 }, // ㄸ
    { 5, 8 }, // ㄹ
    { -1, 9 }, // ㄺ
    { -1, 10 }, // ㄻ
    { -1, 11 }, // ㄼ
    { -1, 12 }, // ㄽ
    { -1, 13 }, // ㄾ
    { -1, 14 }, // ㄿ
    { -1, 15 }, // ㅀ
    { 6, 16 }, // ㅁ
    { 7, 17 }, // ㅂ
    { 8, 0 }, // ㅃ
    { -1, 18 }, // ㅄ
    { 9, 19 }, // ㅅ
    { 10, 20 }, // ㅆ
    { 11, 21 }, // ㅇ
    { 12, 22 }, // ㅈ
    { 13, 0 }, // ㅉ
    { 14, 23 }, // ㅊ
    { 15, 24 }, // ㅋ
    { 16, 25 }, // ㅌ
    { 17, 26 }, // ㅍ
    { 18, 27 }, // ㅎ
} };

// Two jamo that make one: the vowels ㅘ ㅙ ㅚ ㅝ ㅞ ㅟ ㅢ, the double finals.
struct Pair
{
    int first;
    int second;
    int made;
};
constexpr std::array<Pair, 7> VowelPairs { {
    { 8, 0, 9 },
    { 8, 1, 10 },
    { 8, 20, 11 },
    { 13, 4, 14 },
    { 13, 5, 15 },
    { 13, 20, 16 },
    { 18, 20, 19 },
} };
// Finals: the first final and the initial that follows it.
constexpr std::array<Pair, 11> FinalPairs { {
    { 1, 9, 3 },
    { 4, 12, 5 },
    { 4, 18, 6 },
    { 8, 0, 9 },
    { 8, 6, 10 },
    { 8, 7, 11 },
    { 8, 9, 12 },
    { 8, 16, 13 },
    { 8, 17, 14 },
    { 8, 18, 15 },
    { 17, 9, 18 },
} };

std::optional<int> paired(const std::array<Pair, 7>& pairs, int first, int second)
{
    for (const Pair& p : pairs)
        if (p.first == first && p.second == second)
            return p.made;
    return std::nullopt;
}
std::optional<int> pairedFinal(int final, int initial)
{
    for (const Pair& p : FinalPairs)
        if (p.first == final && p.second == initial)
            return p.made;
    return std::nullopt;
}
const Pair* splitFinal(int final)
{
    for (const Pair& p : FinalPairs)
        if (p.made == final)
            return &p;
    return nullptr;
}
int initialOfFinal(int final)
{
    for (const Consonant& c : Consonants)
        if (c.final == final)
            return c.initial;
    return -1;
}

// The syllable being made: -1 where a part is still missing.
struct Block
{
    int initial = -1;
    int vowel = -1;
    int final = 0;

    bool empty() const { return initial < 0 && vowel < 0; }
    void appendTo(std::string& out) const
    {
        if (initial >= 0 && vowel >= 0)
            hangul::appendUtf8(out, hangul::syllableOf({ initial, vowel, final }));
        else if (initial >= 0)
            for (std::size_t k = 0; k < Consonants.size(); ++k) {
                if (Consonants[k].initial == initial) {
                    hangul::appendUtf8(out, FirstConsonant + static_cast<char32_t>(k));
                    break;
                }
            }
        else if (vowel >= 0)
            hangul::appendUtf8(out, hangul::vowelLetter(vowel));
    }
};

} // namespace

bool JamoComposer::add(std::string_view jamo)
{
    std::size_t pos = 0;
    const std::optional<char32_t> c = hangul::nextUtf8(jamo, pos);
    if (!c || pos != jamo.size() || *c < FirstConsonant || *c > LastVowel)
        return false;
    const bool consonant = *c < FirstVowel;
    // Only consonants that start a syllable are keys; ㄳ and the like are made.
    if (consonant && Consonants[*c - FirstConsonant].initial < 0)
        return false;
    m_keys.push_back(*c);
    return true;
}

bool JamoComposer::backspace()
{
    if (m_keys.empty())
        return false;
    m_keys.pop_back();
    return true;
}

std::string JamoComposer::text() const
{
    std::string out;
    Block block;
    const auto commit = [&] {
        block.appendTo(out);
        block = {};
    };
    for (const char32_t key : m_keys) {
        if (key < FirstVowel) {
            const Consonant c = Consonants[key - FirstConsonant];
            if (block.initial >= 0 && block.vowel >= 0) {
                if (block.final == 0 && c.final != 0) {
                    block.final = c.final;
                    continue;
                }
                if (const auto made = pairedFinal(block.final, c.initial)) {
                    block.final = *made;
                    continue;
                }
            }
            commit();
            block.initial = c.initial;
            continue;
        }
        const int vowel = static_cast<int>(key - FirstVowel);
        if (block.final != 0) {
            // The final moves on to start the next syllable; a double final
            // keeps its first letter.
            int moved = initialOfFinal(block.final);
            if (const Pair* halves = splitFinal(block.final)) {
                block.final = halves->first;
                moved = halves->second;
            } else {
                block.final = 0;
            }
            commit();
            block.initial = moved;
            block.vowel = vowel;
            continue;
        }
        if (block.vowel >= 0) {
            if (const auto made = paired(VowelPairs, block.vowel, vowel)) {
                block.vowel = *made;
                continue;
            }
            commit();
        }
        block.vowel = vowel;
    }
    commit();
    return out;
}

} // namespace study
