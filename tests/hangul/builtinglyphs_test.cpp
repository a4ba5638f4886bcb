// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// The fixed properties of the built-in glyph designs: the rows other code and
// the font file's designers rely on, and the zones each part must keep to so
// that composed syllables do not collide.
#include "hangul/builtinglyphs.h"

#include <gtest/gtest.h>

#include <vector>

namespace hangul::builtin {
namespace {

// Copies a glyph's rows into a vector, so glyphs of different heights compare with one type, and a
// failed test prints the rows. The height is compared too.
template <typename Glyph> std::vector<GlyphRow> rows(const Glyph& glyph)
{
    return std::vector<GlyphRow>(glyph.begin(), glyph.end());
}

TEST(BuiltinGlyphs, TellingRows)
{
    using R = std::vector<GlyphRow>;
    // The highest bit is the leftmost pixel, so bit b is column 15 - b. 0x0FF8 has bits 11 to 3
    // set, a bar over columns 4 to 12, and 0x0008 is the stem below its right end, in column 12.
    EXPECT_EQ(rows(ConsonantGlyphs[1]),
        (R { 0, 0, 0, 0, 0x0FF8, 0x0408, 0x0008, 0x0008, 0x0008, 0x0008, 0x0008, 0x0008, 0, 0, 0,
            0 }));
    EXPECT_EQ(rows(ConsonantGlyphs[12]),
        (R { 0, 0, 0, 0x0100, 0x0380, 0x0440, 0x0820, 0x1010, 0x1010, 0x1010, 0x0820, 0x0440,
            0x0380, 0, 0, 0 }));
    EXPECT_EQ(rows(FinalGlyphs[1]), (R { 0x0FF8, 0x0008, 0x0008, 0x0008, 0x0008 }));
    EXPECT_EQ(rows(FinalGlyphs[12]), (R { 0x03E0, 0x0410, 0x0808, 0x0410, 0x03E0 }));
    // The rows of this set are eight pixels wide, so bit 7 is column 0: 0x3F fills columns 2 to 7.
    EXPECT_EQ(
        rows(InitialLvF[1]), (R { 0x00, 0x00, 0x20, 0x3F, 0x01, 0x02, 0x02, 0x04, 0x08, 0x30 }));
    EXPECT_EQ(
        rows(VowelLvF[1]), (R { 0x00, 0x40, 0x20, 0x20, 0x20, 0x3C, 0x20, 0x20, 0x20, 0x20 }));
    EXPECT_EQ(
        rows(VowelLvF[9]), (R { 0x00, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08 }));
    EXPECT_EQ(rows(VowelWvF[1]), (R { 0x0080, 0x0080, 0x0080, 0x0088, 0x1FFC, 0x0000, 0x0000 }));
    EXPECT_EQ(rows(VowelWvF[3]), (R { 0x0000, 0x0000, 0x1FFC, 0x0880, 0x0080, 0x0080, 0x0080 }));
    EXPECT_EQ(rows(CompoundStrokeF[1]), (R { 0x08, 0x08, 0x08, 0x0F, 0x78, 0x00 }));
    EXPECT_EQ(rows(CompoundStrokeF[2]), (R { 0x00, 0x07, 0x78, 0x08, 0x08, 0x08 }));
    EXPECT_EQ(rows(CompoundStrokeF[3]), (R { 0x00, 0x00, 0x07, 0x78, 0x00, 0x00 }));
    EXPECT_EQ(rows(HalfFinalGlyphs[1]), (R { 0x1E, 0x02, 0x02, 0x02, 0x02 }));
    EXPECT_EQ(rows(HalfFinalGlyphs[10]), (R { 0x10, 0x08, 0x10, 0x28, 0x46 }));
}

// Bits allowed for columns first..last of a row `width` pixels wide.
GlyphRow columns(int first, int last, int width = 16)
{
    // Both ends count. columns(2, 14) sets bits 13 to 1 and gives 0x3FFE; columns(0, 5, 8) sets
    // bits 7 to 2 and gives 0xFC.
    GlyphRow mask = 0;
    for (int column = first; column <= last; ++column)
        mask |= GlyphRow(1) << (width - 1 - column);
    return mask;
}

// Checks the listed glyphs against a column mask and a span of rows. Rows are numbered from 1,
// both ends included; the defaults 1 and 100 let ink stand in any row of a glyph up to 100 rows
// high.
template <typename Set>
void expectWithin(const char* name, const Set& set, std::vector<int> entries, GlyphRow allowed,
    int firstRow = 1, int lastRow = 100)
{
    for (const int entry : entries)
        for (std::size_t r = 1; r <= set[entry].size(); ++r) {
            const GlyphRow row = set[entry][r - 1];
            const bool rowAllowed
                = static_cast<int>(r) >= firstRow && static_cast<int>(r) <= lastRow;
            // Outside the span the mask is 0, so any ink fails. Inside it only bits beyond the
            // mask do: with 0x3FFE a row of 0x4000 has ink in column 1 and is reported.
            EXPECT_EQ(row & ~(rowAllowed ? allowed : 0), 0) << name << " " << entry << " row " << r;
        }
}

template <typename Set> bool blank(const Set& set, int entry)
{
    for (const GlyphRow row : set[entry])
        if (row != 0)
            return false;
    return true;
}

// Both ends are included: range(1, 19) gives 19 indices. If last is below first the list is empty,
// and expectWithin then checks nothing.
std::vector<int> range(int first, int last)
{
    std::vector<int> indices;
    for (int i = first; i <= last; ++i)
        indices.push_back(i);
    return indices;
}

TEST(BuiltinGlyphs, KeepToTheirZones)
{
    // The only set here with a limit on rows. Glyph 12 reaches from row 4 to row 13, the last one
    // allowed.
    expectWithin("ConsonantGlyphs", ConsonantGlyphs, range(1, 19), columns(2, 14), 3, 13);
    expectWithin("FinalGlyphs", FinalGlyphs, range(1, 19), columns(2, 14));
    expectWithin("InitialLvF", InitialLvF, range(1, 19), columns(0, 7, 8));
    expectWithin("InitialCvF", InitialCvF, range(1, 19), columns(0, 7, 8));
    // Columns 6 and 7 must stay empty, a gap of two pixels at the right of the vowel.
    expectWithin("VowelLvF", VowelLvF, range(1, 9), columns(0, 5, 8));
    expectWithin("InitialWvF", InitialWvF, range(1, 19), columns(2, 14));
    expectWithin("VowelWvF", VowelWvF, range(1, 5), columns(2, 14));
    expectWithin("HalfFinalGlyphs", HalfFinalGlyphs, range(1, 19), columns(0, 7, 8));
    for (int part = 1; part <= 3; ++part)
        for (const GlyphRow row : CompoundStrokeF[part])
            EXPECT_LE(row, 0x78) << "CompoundStrokeF " << part;
}

TEST(BuiltinGlyphs, BlankWhereNothingIsDrawnAndDrawnEverywhereElse)
{
    for (int i = 1; i <= 19; ++i) {
        EXPECT_FALSE(blank(ConsonantGlyphs, i)) << "ConsonantGlyphs " << i;
        EXPECT_FALSE(blank(InitialLvF, i)) << "InitialLvF " << i;
        EXPECT_FALSE(blank(InitialWvF, i)) << "InitialWvF " << i;
        EXPECT_FALSE(blank(InitialCvF, i)) << "InitialCvF " << i;
        // In the usual order of the 19 initials these are ㄸ, ㅃ and ㅉ, which Korean does not write
        // as finals. The test works both ways: a drawing here fails, as does a blank elsewhere.
        const bool neverFinal = i == 5 || i == 9 || i == 14;
        EXPECT_EQ(blank(FinalGlyphs, i), neverFinal) << "FinalGlyphs " << i;
        // These ten are the letters that make up the double finals, such as ㄱ and ㅅ in ㄳ; the
        // other nine must have no half-width form.
        const bool inDoubleFinals = i == 1 || i == 3 || i == 6 || i == 7 || i == 8 || i == 10
            || i == 13 || i == 17 || i == 18 || i == 19;
        EXPECT_EQ(blank(HalfFinalGlyphs, i), !inDoubleFinals) << "HalfFinalGlyphs " << i;
    }
    for (int v = 1; v <= 9; ++v)
        EXPECT_FALSE(blank(VowelLvF, v)) << "VowelLvF " << v;
    for (int h = 1; h <= 5; ++h)
        EXPECT_FALSE(blank(VowelWvF, h)) << "VowelWvF " << h;
    // Coded text draws a syllable that lacks its initial with index 0 and one whose initial is the
    // blank code with index 20, so neither may leave ink.
    EXPECT_TRUE(blank(ConsonantGlyphs, 0) && blank(ConsonantGlyphs, 20) && blank(InitialLvF, 0)
        && blank(InitialLvF, 20) && blank(InitialWvF, 0) && blank(InitialWvF, 20)
        && blank(InitialCvF, 0) && blank(InitialCvF, 20) && blank(FinalGlyphs, 0)
        && blank(VowelLvF, 0) && blank(CompoundStrokeF, 0));
}

} // namespace
} // namespace hangul::builtin
