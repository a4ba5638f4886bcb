// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "hangul/jamounicode.h"

#include <gtest/gtest.h>

namespace hangul {
namespace {

// Checks the coder that turns UTF-8 Hangul into a code with one byte per jamo, and back again. A
// table written by hand fixes the bytes in both directions, a pass over the whole syllable block
// shows that nothing is lost, and text or code that cannot be converted must end in
// ConversionError. The table matters beside the round trip, which would still pass if both
// directions swapped the same two bytes.
TEST(JamoUnicode, ConvertsWordsBothWays)
{
    struct Case
    {
        const char* hangul;
        std::string coded;
    } cases[] = {
        { "한글", "\xAE\xB0\xC8_\xC2\xCC" },
        { "아이", "\xA7\xB0\xA7\xC4" }, // the silent initial has its own byte
        { "부모", "\xA3\xBD\xA2\xB8" },
        { "닭", "}\xB0\xCD" }, // double final ㄺ
        { "값", "_\xB0\xD6" },
        { "괜찮아요", "_\xBA\xC8\xAA\xB0\xCA\xA7\xB0\xA7\xBC" },
        { "의사", "\xA7\xC3\xA5\xB0" },
        { "뭐", "\xA2\xBE" },
        { "쌍", "\xA6\xB0\xD9" },
        { "ㄱ", "_" },
        { "ㅏ", "\xB0" },
        { "ㄳ", "\xC7" },
        { "가 나", "_\xB0 {\xB0" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeJamo(c.hangul), c.coded) << c.hangul;
        EXPECT_EQ(decodeJamo(c.coded), c.hangul) << c.hangul;
    }
}

TEST(JamoUnicode, EveryModernSyllableRoundTrips)
{
    std::string all;
    for (char32_t c = 0xAC00; c <= 0xD7A3; ++c) {
        // Syllables lie between U+0800 and U+FFFF, so each takes three UTF-8 bytes: U+AC00 gives
        // EA B0 80.
        all += static_cast<char>(0xE0 | c >> 12);
        all += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        all += static_cast<char>(0x80 | (c & 0x3F));
    }
    EXPECT_EQ(decodeJamo(encodeJamo(all)), all);
}

TEST(JamoUnicode, RefusesWhatTheCodeCannotWrite)
{
    for (const char* text : { "漢", "A_B", "ㄱㅏ", "x", "\xE3\x81" }) {
        EXPECT_THROW(encodeJamo(text), ConversionError) << text;
    }
    for (const std::string& coded :
        { std::string("_\xAF"), std::string("_\xB0x"), std::string("_ \xC5"), std::string("@"),
            std::string("@\xB0\xC5"), std::string("\xB0\xC5"), std::string("\x80") }) {
        EXPECT_THROW(decodeJamo(coded), ConversionError) << coded;
    }
    try {
        decodeJamo("_\xB0\x80");
    } catch (const ConversionError& error) {
        // The message counts bytes from 1 and shows the refused one in hex: \x80 comes third,
        // after _ and \xB0.
        EXPECT_STREQ(error.what(), "byte 3 (80): not a jamo");
    }
}

} // namespace
} // namespace hangul
