// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "hangul/syllable.h"

#include <gtest/gtest.h>

namespace {

using hangul::SyllableParts;

// Checks that a precomposed syllable splits into initial, vowel and final indices and is built
// again from them. Known syllables pin the numbering, then the whole range is taken apart and
// rejoined: 닭 is { 3, 0, 9 }, and (3 * 21 + 0) * 28 + 9 = 1773 places after 가.
TEST(Syllable, PartsOfKnownSyllablesInUnicodeOrder)
{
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
        ASSERT_TRUE(p.initial < hangul::InitialCount && p.vowel < hangul::VowelCount
            && p.final < hangul::FinalCount);
        ASSERT_EQ(hangul::syllableOf(p), c);
    }
    // U+ABFF and U+D7A4 lie just outside the range, and ㄱ and ㅏ are Hangul letters but not
    // syllables.
    for (char32_t c : { U'ㄱ', U'ㅏ', char32_t(0xABFF), char32_t(0xD7A4), U'a' })
        EXPECT_FALSE(hangul::isSyllable(c));
}

} // namespace
