// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "fixturefont.h"
#include "hangul/codedtext.h"
#include "hangul/composer.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace hangul {
namespace {

// One composer call, or a text cell: kind 'C' DrawConsonant(a), 'S'
// DrawSyllable(a, b), 'F' DrawSyllableFinal(a, b, c), 'D'
// DrawSyllableDoubleFinal(a, b, c, d), 'T' the text " a " written as text.
struct Call
{
    char kind;
    // Parts that a kind does not use stay 0, so a row may write just { 'C', 1 }. For 'T', `a`
    // holds the character itself instead of a glyph index.
    int a = 0, b = 0, c = 0, d = 0;
};

struct GroupingCase
{
    const char* name;
    std::string coded;
    std::vector<Call> calls;
    // How far DrawX must move, in pixels, at 16 a cell. It stands apart from `calls` because a
    // lone blank byte moves 32 without any call.
    int advance;
};

// Test names already say which case; print just that.
inline void PrintTo(const GroupingCase& c, std::ostream* os)
{
    *os << c.name;
}

// Every glyph of the fixture differs from every other, so a syllable drawn
// with the wrong call or the wrong indices gives other pixels.
class CodedText : public testing::TestWithParam<GroupingCase>
{
protected:
    void SetUp() override
    {
        // Clearing must come first, or it would wipe the patterns written below.
        test::clearFontKeepingSelectors();
        int tag = 0;
        // Each set takes the next tag, so the same glyph and row number in two sets starts from a
        // different value. The mask is the width of the set's rows.
        scramble(ConsonantGlyphs, ++tag, 0xFFFF);
        scramble(InitialLv, ++tag, 0xFF);
        scramble(VowelLv, ++tag, 0xFF);
        scramble(InitialWv, ++tag, 0xFFFF);
        scramble(VowelWv, ++tag, 0xFFFF);
        scramble(InitialCv, ++tag, 0xFF);
        scramble(CompoundStroke, ++tag, 0xFF);
        scramble(FinalGlyphs, ++tag, 0xFFFF);
        scramble(InitialLvF, ++tag, 0xFF);
        scramble(VowelLvF, ++tag, 0xFF);
        scramble(InitialWvF, ++tag, 0xFFFF);
        scramble(VowelWvF, ++tag, 0xFFFF);
        scramble(InitialCvF, ++tag, 0xFF);
        scramble(CompoundStrokeF, ++tag, 0xFF);
        scramble(HalfFinalGlyphs, ++tag, 0xFF);
    }
    // The glyph sets are global, so the patterns would otherwise stay for the tests that follow.
    void TearDown() override { ClearHangulFont(); }

    template <typename Set> static void scramble(Set& set, int tag, int mask)
    {
        for (std::size_t g = 0; g < set.size(); ++g)
            for (std::size_t r = 0; r < set[g].size(); ++r) {
                // The value depends only on set, glyph and row, so every run draws the same
                // pixels. Different factors keep glyph 1, row 0 apart from glyph 0, row 1, and the
                // shifts and the product spread small differences over the bits the mask keeps.
                std::uint32_t h = static_cast<std::uint32_t>(tag * 7919 + g * 104729 + r * 1299709);
                h ^= h >> 13;
                h *= 0x5bd1e995u;
                h ^= h >> 15;
                set[g][r] = static_cast<GlyphRow>(h) & mask;
            }
    }
};

TEST_P(CodedText, GroupsBytesIntoCells)
{
    const GroupingCase& c = GetParam();
    // Neither is 0 and they differ, so a position that is ignored or has its axes swapped shows
    // up.
    constexpr int StartX = 3, StartY = 2;

    // Wide enough for the longest case, which ends at 3 + 272 = 275.
    PixelGrid drawn(400, 24);
    DrawX = StartX;
    DrawY = StartY;
    DrawHangulText(drawn, c.coded, clBlue);
    EXPECT_EQ(DrawX, StartX + c.advance);
    EXPECT_EQ(DrawY, StartY);

    PixelGrid expected(400, 24);
    // Only X needs setting back: DrawHangulText moved it, while DrawY was just checked to be
    // unchanged.
    DrawX = StartX;
    for (const Call& call : c.calls) {
        switch (call.kind) {
        case 'C':
            DrawConsonant(expected, call.a, clBlue);
            break;
        case 'S':
            DrawSyllable(expected, call.a, call.b, clBlue);
            break;
        case 'F':
            DrawSyllableFinal(expected, call.a, call.b, call.c, clBlue);
            break;
        case 'D':
            DrawSyllableDoubleFinal(expected, call.a, call.b, call.c, call.d, clBlue);
            break;
        case 'T':
            expected.SetFontSize(12);
            // The braces list three characters, the text with a blank on either side.
            expected.TextOut(DrawX, DrawY, std::string { ' ', static_cast<char>(call.a), ' ' });
            break;
        }
        // Every cell is 16 pixels wide, whatever its kind, so the expected picture is laid out
        // here without the grouping code under test.
        DrawX += 16;
    }
    EXPECT_EQ(drawn.toAscii(), expected.toAscii());
    // Text output is compared by its recorded calls as well as by the pixels.
    EXPECT_EQ(drawn.textCalls(), expected.textCalls());

    // Given the position, the same cells at the same place, the position
    // after them returned and the shared cursor left where it was.
    PixelGrid placed(400, 24);
    // The cursor is set far from the position passed in, so a drawer that reads or moves it gives
    // a wrong picture or a wrong value below.
    DrawX = 77;
    DrawY = 5;
    EXPECT_EQ(DrawCodedAt(placed, { StartX, StartY }, c.coded, clBlue),
        (Point { StartX + c.advance, StartY }));
    EXPECT_EQ(DrawX, 77);
    EXPECT_EQ(DrawY, 5);
    EXPECT_EQ(placed.toAscii(), expected.toAscii());
    EXPECT_EQ(placed.textCalls(), expected.textCalls());
}

// Drawing at a given position gives the same cells, tells where the text
// ends, and leaves the shared cursor where another drawer put it.
TEST_P(CodedText, DrawnAtAPositionLeavesTheCursorAlone)
{
    const GroupingCase& c = GetParam();
    PixelGrid viaCursor(400, 24);
    DrawX = 3;
    DrawY = 2;
    DrawHangulText(viaCursor, c.coded, clBlue);

    PixelGrid atPosition(400, 24);
    DrawX = 77;
    // This lies below the 24-pixel grid, so cells drawn at the shared cursor by mistake would be
    // missing from the picture.
    DrawY = 55;
    const Point end = DrawCodedAt(atPosition, { 3, 2 }, c.coded, clBlue);
    EXPECT_EQ(end, (Point { 3 + c.advance, 2 }));
    EXPECT_EQ(DrawX, 77);
    EXPECT_EQ(DrawY, 55);
    // The reference here is DrawHangulText, not the composer calls, so the two ways of drawing are
    // held to the same result.
    EXPECT_EQ(atPosition.toAscii(), viaCursor.toAscii());
    EXPECT_EQ(atPosition.textCalls(), viaCursor.textCalls());
}

// A cell takes an initial, then a vowel, then a final, as far as they are there; a missing part
// gets index 0. In "_\xB0\xC7" the last byte is final 20, a double one, drawn as halves 1 and 10.
// A byte between an initial and a final is taken as the vowel even if it is none, hence vowel 0
// for a blank or \xC5. A second vowel starts a cell of its own. The chart row has 9 syllables and
// 8 blanks, 17 * 16 = 272. A blank is a text cell in longer strings, but alone it draws nothing
// and moves 32.
INSTANTIATE_TEST_SUITE_P(Rules, CodedText,
    testing::Values(GroupingCase { "InitialVowel", "_\xB0", { { 'S', 1, 1 } }, 16 },
        GroupingCase { "InitialVowelFinal", "_\xB0\xC5", { { 'F', 1, 1, 1 } }, 16 },
        GroupingCase { "TwoSyllables", "_\xB0{\xB0", { { 'S', 1, 1 }, { 'S', 3, 1 } }, 32 },
        GroupingCase { "DoubleFinal", "_\xB0\xC7", { { 'D', 1, 1, 1, 10 } }, 16 },
        GroupingCase { "HorizontalDoubleFinal", "\xAE\xB8\xD3", { { 'D', 19, 10, 6, 19 } }, 16 },
        GroupingCase { "BlankSwallowedBeforeFinal", "_ \xC5", { { 'F', 1, 0, 1 } }, 16 },
        GroupingCase { "AnyMiddleByteIsTakenAsTheVowel", "_\xC5\xC5", { { 'F', 1, 0, 1 } }, 16 },
        GroupingCase { "BlankVowel", "_\xAF", { { 'S', 1, 22 } }, 16 },
        GroupingCase { "BlankInitial", "@\xB0", { { 'S', 20, 1 } }, 16 },
        GroupingCase { "VowelFinalWithoutInitial", "\xB0\xC5", { { 'F', 0, 1, 1 } }, 16 },
        GroupingCase { "VowelDoubleFinal", "\xB0\xC7", { { 'D', 0, 1, 1, 10 } }, 16 },
        GroupingCase { "VowelThenVowel", "_\xB0\xB0", { { 'S', 1, 1 }, { 'S', 0, 1 } }, 32 },
        GroupingCase { "LoneConsonantThenSyllable", "_{\xB0", { { 'C', 1 }, { 'S', 3, 1 } }, 32 },
        GroupingCase { "FinalsAlone", "\xC5\xD0", { { 'F', 0, 0, 1 }, { 'D', 0, 0, 6, 10 } }, 32 },
        GroupingCase { "FillerFinal", "_\xB0x", { { 'F', 1, 1, 5 } }, 16 },
        GroupingCase {
            "CompoundVowels", "\xA7\xB9\xAE\xC3\xC5", { { 'S', 12, 15 }, { 'F', 19, 21, 1 } }, 32 },
        GroupingCase { "TextCell",
            "_\xB0"
            "A",
            { { 'S', 1, 1 }, { 'T', 'A' } }, 32 },
        GroupingCase {
            "ConsonantBlankSyllable", "_ _\xB0", { { 'C', 1 }, { 'T', ' ' }, { 'S', 1, 1 } }, 48 },
        GroupingCase { "FontChartRow", "_\xB0 _\xB1 _\xB2 _\xB3 _\xB4 _\xB5 _\xB6 _\xB7 _\xC4",
            { { 'S', 1, 1 }, { 'T', ' ' }, { 'S', 1, 2 }, { 'T', ' ' }, { 'S', 1, 3 }, { 'T', ' ' },
                { 'S', 1, 4 }, { 'T', ' ' }, { 'S', 1, 5 }, { 'T', ' ' }, { 'S', 1, 6 },
                { 'T', ' ' }, { 'S', 1, 7 }, { 'T', ' ' }, { 'S', 1, 8 }, { 'T', ' ' },
                { 'S', 1, 9 } },
            272 },
        GroupingCase { "OneByteInitial", "_", { { 'C', 1 } }, 16 },
        GroupingCase { "OneByteVowel", "\xB0", { { 'S', 0, 1 } }, 16 },
        GroupingCase { "OneByteFinal", "\xC5", { { 'F', 0, 0, 1 } }, 16 },
        GroupingCase { "OneByteDoubleFinal", "\xC7", { { 'D', 0, 0, 1, 10 } }, 16 },
        GroupingCase { "OneByteNoJamoIsAWideGapWithoutText", " ", {}, 32 },
        GroupingCase { "Empty", "", {}, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CodeTables, HaveTheirSizesAndShareNoByte)
{
    EXPECT_EQ(InitialCodes.size(), 20u);
    EXPECT_EQ(VowelCodes.size(), 22u);
    EXPECT_EQ(FinalCodes.size(), 30u);
    // A multiset keeps repeated bytes, so a code listed twice, or in both tables, shows as a count
    // of 2; a set would hide it.
    std::multiset<char> initialsAndVowels(InitialCodes.begin(), InitialCodes.end());
    initialsAndVowels.insert(VowelCodes.begin(), VowelCodes.end());
    for (const char b : initialsAndVowels) {
        EXPECT_EQ(initialsAndVowels.count(b), 1u);
        // The cast matters where char is signed: a byte such as 0xB0 would otherwise be passed as
        // a negative number. The result 0 means that the byte is not a final.
        EXPECT_EQ(FinalIndex(static_cast<unsigned char>(b)), 0);
    }
    // Spot checks against the code's byte table.
    EXPECT_EQ(InitialIndex(0x40), 20);
    // Indices count from 1, so 0xAE, the nineteenth initial, gives 19 and 0 is left to mean "not
    // found".
    EXPECT_EQ(InitialIndex(0xAE), 19);
    EXPECT_EQ(VowelIndex(0xC4), 9);
    EXPECT_EQ(VowelIndex(0xC2), 14);
    EXPECT_EQ(VowelIndex(0xAF), 22);
    EXPECT_EQ(FinalIndex('x'), 5) << "the filler always looks up as its first place";
    EXPECT_EQ(FinalIndex(0xDF), 19);
    // Single finals end at 19; the double ones follow, from 20 here to 30 below.
    EXPECT_EQ(FinalIndex(0xC7), 20);
    EXPECT_EQ(FinalIndex(0xD6), 30);
    EXPECT_EQ(InitialIndex(0), 0);
}

// X is set outright while Y is moved by the amount given, which may be negative: 10 + 32 = 42,
// then 42 - 30 = 12.
TEST(NextLine, SetsXAndMovesY)
{
    DrawX = 100;
    DrawY = 10;
    NextLine(2, 32);
    EXPECT_EQ(DrawX, 2);
    EXPECT_EQ(DrawY, 42);
    NextLine(0, -30);
    EXPECT_EQ(DrawX, 0);
    EXPECT_EQ(DrawY, 12);
}

} // namespace
} // namespace hangul
