// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "hangul/jamounicode.h"
#include "hangul/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace hangul {
namespace {

struct Utf8Case
{
    const char* name;
    std::string bytes;
};

void PrintTo(const Utf8Case& c, std::ostream* out)
{
    *out << c.name;
}

template <typename Case> std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// Every way a byte sequence can fail to be UTF-8: each is refused where it
// starts, and the reader stays there.
class MalformedUtf8 : public ::testing::TestWithParam<Utf8Case>
{
};

TEST_P(MalformedUtf8, IsRefusedAndTheReaderStaysPut)
{
    const std::string text = "a" + GetParam().bytes;
    std::size_t pos = 1;
    EXPECT_EQ(nextUtf8(text, pos), std::nullopt);
    EXPECT_EQ(pos, 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, MalformedUtf8,
    ::testing::Values(Utf8Case { "StrayContinuation", "\x80" },
        Utf8Case { "LeadC0", "\xC0\x80" }, // overlong U+0000
        Utf8Case { "OverlongTwoBytes", "\xC1\xBF" }, // U+007F
        Utf8Case { "OverlongThreeBytes", "\xE0\x9F\xBF" }, // U+07FF
        Utf8Case { "OverlongFourBytes", "\xF0\x8A\xB0\x80" }, // U+AC00 가
        Utf8Case { "FirstSurrogate", "\xED\xA0\x80" }, // U+D800
        Utf8Case { "LastSurrogate", "\xED\xBF\xBF" }, // U+DFFF
        Utf8Case { "AboveUnicode", "\xF4\x90\x80\x80" }, // U+110000
        Utf8Case { "LeadF5", "\xF5\x80\x80\x80" }, Utf8Case { "LeadFF", "\xFF" },
        Utf8Case { "TruncatedAtTheEnd", "\xEA\xB0" },
        Utf8Case { "TruncatedByAnAsciiByte", "\xEA\xB0\x41" },
        Utf8Case { "TruncatedByANewLead", "\xE3\x81\xE3\x81\x82" }),
    caseName<Utf8Case>);

// The edges of what is allowed are read whole.
struct GoodUtf8Case
{
    const char* name;
    std::string bytes;
    char32_t value;
};

void PrintTo(const GoodUtf8Case& c, std::ostream* out)
{
    *out << c.name;
}

class WellFormedUtf8 : public ::testing::TestWithParam<GoodUtf8Case>
{
};

TEST_P(WellFormedUtf8, IsReadWhole)
{
    const std::string text = GetParam().bytes + "z";
    std::size_t pos = 0;
    EXPECT_EQ(nextUtf8(text, pos), GetParam().value);
    EXPECT_EQ(pos, GetParam().bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Table, WellFormedUtf8,
    ::testing::Values(GoodUtf8Case { "Nul", std::string(1, '\0'), 0 },
        GoodUtf8Case { "LastAscii", "\x7F", 0x7F },
        GoodUtf8Case { "FirstTwoBytes", "\xC2\x80", 0x80 },
        GoodUtf8Case { "FirstThreeBytes", "\xE0\xA0\x80", 0x800 },
        GoodUtf8Case { "BeforeSurrogates", "\xED\x9F\xBF", 0xD7FF },
        GoodUtf8Case { "AfterSurrogates", "\xEE\x80\x80", 0xE000 },
        GoodUtf8Case { "Syllable", "\xED\x95\x9C", 0xD55C }, // 한
        GoodUtf8Case { "FirstFourBytes", "\xF0\x90\x80\x80", 0x10000 },
        GoodUtf8Case { "LastCodePoint", "\xF4\x8F\xBF\xBF", 0x10FFFF }),
    caseName<GoodUtf8Case>);

TEST(Utf8, ReadsBackWhatItWrites)
{
    for (const char32_t c : { 0x41u, 0x3B1u, 0x3042u, 0xAC00u, 0xFFFDu, 0x1F600u }) {
        std::string text;
        appendUtf8(text, c);
        std::size_t pos = 0;
        EXPECT_EQ(nextUtf8(text, pos), c);
        EXPECT_EQ(pos, text.size());
    }
}

// The jamo coder reads through the same reader: an overlong 가 or a
// surrogate is bad UTF-8, named by its byte, not a character to convert.
TEST(Utf8, TheJamoCoderRefusesOverlongFormsAndSurrogates)
{
    for (const char* text : { "\xEA\xB0\x80\xF0\x8A\xB0\x80", "\xEA\xB0\x80\xED\xA0\x80" }) {
        try {
            encodeJamo(text);
            ADD_FAILURE() << "accepted";
        } catch (const ConversionError& error) {
            EXPECT_STREQ(error.what(), "invalid UTF-8 at byte 4");
        }
    }
}

} // namespace
} // namespace hangul
