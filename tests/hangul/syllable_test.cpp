// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "hangul/syllable.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using hangul::SyllableParts;

// Checks the arithmetic between precomposed Hangul syllables and their zero-based initial, vowel
// and final indices in both directions, first on fixed examples, then over the whole syllable
// range. The vowel letters are then held to the same index order.
TEST(Syllable, PartsOfKnownSyllablesInUnicodeOrder)
{
    // Final 0 means no final consonant. For 닭, (3 * 21 + 0) * 28 + 9 = 1773, and 0xAC00 + 1773 is
    // U+B2ED.
    const struct
    {
        char32_t syllable;
        SyllableParts parts;
    } cases[] = {
        { U'가', { 0, 0, 0 } },
        { U'각', { 0, 0, 1 } },
        { U'까', { 1, 0, 0 } },
        { U'의', { 11, 19, 0 } },
        { U'닭', { 3, 0, 9 } },
        { U'힣', { 18, 20, 27 } },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hangul::partsOf(c.syllable), c.parts) << std::hex << unsigned(c.syllable);
        EXPECT_EQ(hangul::syllableOf(c.parts), c.syllable);
    }
}

TEST(Syllable, EverySyllableComesBackFromItsPartsAndNothingOutsideIsOne)
{
    for (char32_t c = hangul::FirstSyllable; c <= hangul::LastSyllable; ++c) {
        const SyllableParts p = hangul::partsOf(c);
        // Checked fatally first, so syllableOf() below gets only indices in range.
        ASSERT_TRUE(p.initial < hangul::InitialCount && p.vowel < hangul::VowelCount
            && p.final < hangul::FinalCount);
        ASSERT_EQ(hangul::syllableOf(p), c);
    }
    // The two numbers lie directly outside the block U+AC00 to U+D7A3; ㄱ and ㅏ are Hangul, but
    // lone letters.
    for (char32_t c : { U'ㄱ', U'ㅏ', char32_t(0xABFF), char32_t(0xD7A4), U'a' })
        EXPECT_FALSE(hangul::isSyllable(c));
}

// A vowel's letter is the one its syllables show: ㅢ for 의, and nothing past
// ㅣ or before ㅏ is a vowel letter.
TEST(Syllable, VowelLettersFollowTheSyllablesVowels)
{
    const std::u32string_view vowels = U"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ";
    // Fatal, since the loop indexes this string up to VowelCount - 1.
    ASSERT_EQ(vowels.size(), std::size_t(hangul::VowelCount));
    for (int v = 0; v < hangul::VowelCount; ++v) {
        EXPECT_EQ(hangul::vowelLetter(v), vowels[std::size_t(v)]) << v;
        EXPECT_TRUE(hangul::isVowelLetter(vowels[std::size_t(v)]));
    }
    EXPECT_EQ(hangul::vowelLetter(hangul::partsOf(U'의').vowel), U'ㅢ');
    for (char32_t c : { U'ㅎ', char32_t(0x3164), U'가', U'a' })
        EXPECT_FALSE(hangul::isVowelLetter(c));
}

} // namespace
