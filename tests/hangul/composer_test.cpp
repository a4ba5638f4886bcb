// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "fixturefont.h"
#include "hangul/codedtext.h"
#include "hangul/composer.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace hangul {
namespace {

// Checks how rows of glyph bits become pixels and how the parts of a syllable combine in a 16 x 16
// cell. The glyph sets and the cursor DrawX, DrawY are shared globals: the fixtures clear the font
// around each of their tests, and a test that draws at the cursor sets it first. The layout table
// fills the parts with distinct numbers, draws one syllable per case and reads the cell back
// through test::cellRow. The last tests fill a few rows by hand to pin the lone consonant's
// offset, the arithmetic of wide halves and repainting.
TEST(PlotGlyphRow, TakesColumnsByRunningRemainder)
{
    struct Case
    {
        // Bit 15 is column 0 and bit 0 is column 15. By running remainder, 0x1C000 divided by
        // 0x8000 gives 3 rather than 1, so column 0 stays clear, and the remainder 0x4000 then
        // gives column 1.
        GlyphRow value;
        std::vector<int> columns;
    } cases[] = {
        { 0x8000, { 0 } },
        { 0xFFFF, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 } },
        { 0x0001, { 15 } },
        { 0x1C000, { 1 } }, // bits above 15 suppress column 0
        { 0x10000, {} },
        { 0x18001, { 15 } },
        { -1, {} },
        { INT_MIN, {} },
        { 0, {} },
    };
    for (const Case& c : cases) {
        PixelGrid grid(20, 3);
        PlotGlyphRow(grid, c.value, 2, 1, clRed);
        std::vector<int> drawn;
        // The row is plotted from x = 2, so taking 2 off gives glyph columns. Columns 0 to 15 land
        // on x 2 to 17, which leaves two spare pixels on each side to show a stray one.
        for (int x = 0; x < 20; ++x)
            if (grid.isSet(x, 1))
                drawn.push_back(x - 2);
        EXPECT_EQ(drawn, c.columns) << std::hex << c.value;
        // drawn covers only y = 1, so equal counts mean that rows 0 and 2 were left untouched.
        EXPECT_EQ(grid.setPixelCount(), static_cast<int>(drawn.size()));
        if (!drawn.empty()) {
            EXPECT_EQ(grid.pixel(drawn[0] + 2, 1), clRed);
        }
    }
}

// Selects the draw function a case calls: Syllable leaves f and q unused, and Final leaves q
// unused.
enum class Layout { Syllable, Final, Double };

struct LayoutCase
{
    const char* name;
    Layout kind;
    // The vowel number also picks the layout: on this fixture v = 1 reads VowelLv[1], v = 10 reads
    // VowelWv[1], and v = 15 goes through entry 1 of the compound selectors.
    int i, v, f, q; // f is the left half p for Layout::Double
    // Parts that share a cell row show merged bits. In CompoundNoFinal row 9, the initial's 0x48
    // and the stroke's 0x50 give the left byte 0x58, and the vowel's 0x28 completes 0x5828.
    std::array<int, 16> rows; // expected cell rows 1-16
};

// Test names already say which case; print just that.
inline void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

// A font whose used rows are all different, so any row taken from the wrong
// set, glyph or row shows. Half-width rows: tag * 16 + (row - 1).
class ComposerLayouts : public testing::TestWithParam<LayoutCase>
{
protected:
    void SetUp() override
    {
        // The compound cases need the selectors: v = 18 uses entry 4, which holds vowel 5 and
        // stroke 2, hence the tags A and 6 in its expected rows.
        test::clearFontKeepingSelectors();
        // Tag 1 gives rows 0x10 to 0x1F. A left half counts 256-fold, so with VowelLv[1] starting
        // at 0x20 the first cell row is 0x10 * 256 + 0x20 = 0x1020.
        half(InitialLv[2], 0x1);
        half(VowelLv[1], 0x2);
        half(VowelLv[5], 0xA);
        half(InitialCv[2], 0x4);
        half(CompoundStroke[1], 0x5);
        half(CompoundStroke[2], 0x6);
        half(InitialLvF[2], 0x8);
        half(VowelLvF[1], 0x9);
        half(InitialCvF[2], 0xC);
        half(CompoundStrokeF[1], 0xD);
        half(HalfFinalGlyphs[1], 0xF);
        // This is the right half of the double finals. With HalfFinalGlyphs[1] on the left, cell
        // row 12 is 0xF0 * 256 + 0x81 = 0xF081.
        fill(HalfFinalGlyphs[10], 0x81, 1);
        fill(InitialWv[2], 0x1001, 1);
        // The vowel counts in the second hex digit and the initial in the last, so both can be
        // read where they overlap: cell row 7 is 0x1007 merged with 0x0210, giving 0x1217.
        fill(VowelWv[1], 0x0210, 0x10);
        fill(InitialWvF[2], 0x3001, 1);
        fill(VowelWvF[1], 0x0410, 0x10);
        // The final counts in the third digit. In HorizontalFinal it shares cell row 12 with the
        // vowel's last row: 0x0470 merged with 0x5100 gives 0x5570.
        fill(FinalGlyphs[1], 0x5100, 0x100);
    }
    void TearDown() override { ClearHangulFont(); }

    // Takes the row count from the glyph itself, since the sets differ in height; a fixed count
    // would overrun the shorter ones.
    template <typename Glyph> static void fill(Glyph& glyph, int first, int step)
    {
        for (std::size_t r = 0; r < glyph.size(); ++r)
            glyph[r] = first + static_cast<int>(r) * step;
    }
    template <typename Glyph> static void half(Glyph& glyph, int tag) { fill(glyph, tag * 16, 1); }
};

TEST_P(ComposerLayouts, BuildsEachCellRowFromItsParts)
{
    const LayoutCase& c = GetParam();
    PixelGrid grid(40, 40);
    // Unequal, non-zero coordinates make an ignored or swapped cursor show up as wrong rows.
    DrawX = 5;
    DrawY = 7;
    switch (c.kind) {
    case Layout::Syllable:
        DrawSyllable(grid, c.i, c.v, clBlue);
        break;
    case Layout::Final:
        DrawSyllableFinal(grid, c.i, c.v, c.f, clBlue);
        break;
    case Layout::Double:
        DrawSyllableDoubleFinal(grid, c.i, c.v, c.f, c.q, clBlue);
        break;
    }
    for (int r = 1; r <= 16; ++r)
        EXPECT_EQ(test::cellRow(grid, 5, 7, r), c.rows[r - 1]) << "cell row " << r;
    // The bit counts cover the cell alone and setPixelCount() the whole grid, so a stray pixel
    // makes the two totals differ.
    int inCell = 0;
    for (int r = 1; r <= 16; ++r)
        inCell += __builtin_popcount(static_cast<unsigned>(test::cellRow(grid, 5, 7, r)));
    EXPECT_EQ(grid.setPixelCount(), inCell) << "nothing drawn outside the cell";
    EXPECT_EQ(DrawX, 5) << "the composer leaves the cursor alone";
    EXPECT_EQ(DrawY, 7);
}

// Expected rows worked out from the layout tables on the fixture above.
INSTANTIATE_TEST_SUITE_P(Layouts, ComposerLayouts,
    testing::Values(LayoutCase { "VerticalNoFinal", Layout::Syllable, 2, 1, 0, 0,
                        { { 0x1020, 0x1121, 0x1222, 0x1323, 0x1424, 0x1525, 0x1626, 0x1727, 0x1828,
                            0x1929, 0x1A2A, 0x1B2B, 0x1C2C, 0x1D2D, 0x1E2E, 0x1F2F } } },
        LayoutCase { "HorizontalNoFinal", Layout::Syllable, 2, 10, 0, 0,
            { { 0x1001, 0x1002, 0x1003, 0x1004, 0x1005, 0x1006, 0x1217, 0x1228, 0x0230, 0x0240,
                0x0250, 0x0260, 0x0270, 0x0280, 0x0290, 0x0000 } } },
        LayoutCase { "CompoundNoFinal", Layout::Syllable, 2, 15, 0, 0,
            { { 0x4020, 0x4121, 0x4222, 0x4323, 0x4424, 0x4525, 0x4626, 0x4727, 0x5828, 0x5929,
                0x522A, 0x532B, 0x542C, 0x552D, 0x562E, 0x572F } } },
        LayoutCase { "CompoundSelectorsPickStroke2AndEo", Layout::Syllable, 2, 18, 0, 0,
            { { 0x40A0, 0x41A1, 0x42A2, 0x43A3, 0x44A4, 0x45A5, 0x46A6, 0x47A7, 0x68A8, 0x69A9,
                0x62AA, 0x63AB, 0x64AC, 0x65AD, 0x66AE, 0x67AF } } },
        LayoutCase { "BlankInitialDrawsTheVowelAlone", Layout::Syllable, 20, 1, 0, 0,
            { { 0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029,
                0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F } } },
        LayoutCase { "BlankVowelDrawsNothing", Layout::Syllable, 2, 22, 0, 0,
            { { 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
                0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000 } } },
        LayoutCase { "NoVowelDrawsNothing", Layout::Syllable, 2, 0, 0, 0,
            { { 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
                0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000 } } },
        LayoutCase { "VerticalFinal", Layout::Final, 2, 1, 1, 0,
            { { 0x8090, 0x8191, 0x8292, 0x8393, 0x8494, 0x8595, 0x8696, 0x8797, 0x8898, 0x8999,
                0x0000, 0x5100, 0x5200, 0x5300, 0x5400, 0x5500 } } },
        LayoutCase { "HorizontalFinal", Layout::Final, 2, 10, 1, 0,
            { { 0x3001, 0x3002, 0x3003, 0x3004, 0x3005, 0x3416, 0x3427, 0x0430, 0x0440, 0x0450,
                0x0460, 0x5570, 0x5200, 0x5300, 0x5400, 0x5500 } } },
        LayoutCase { "CompoundFinal", Layout::Final, 2, 15, 1, 0,
            { { 0xC090, 0xC191, 0xC292, 0xC393, 0xC494, 0xD595, 0xD796, 0xD297, 0xD398, 0xD499,
                0xD500, 0x5100, 0x5200, 0x5300, 0x5400, 0x5500 } } },
        LayoutCase { "BlankVowelWithFinal", Layout::Final, 2, 22, 1, 0,
            { { 0xC000, 0xC100, 0xC200, 0xC300, 0xC400, 0xC500, 0xC600, 0x0000, 0x0000, 0x0000,
                0x0000, 0x5100, 0x5200, 0x5300, 0x5400, 0x5500 } } },
        LayoutCase { "FinalAlone", Layout::Final, 0, 0, 1, 0,
            { { 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
                0x0000, 0x5100, 0x5200, 0x5300, 0x5400, 0x5500 } } },
        LayoutCase { "VerticalDoubleFinal", Layout::Double, 2, 1, 1, 10,
            { { 0x8090, 0x8191, 0x8292, 0x8393, 0x8494, 0x8595, 0x8696, 0x8797, 0x8898, 0x8999,
                0x0000, 0xF081, 0xF182, 0xF283, 0xF384, 0xF485 } } },
        LayoutCase { "HorizontalDoubleFinal", Layout::Double, 2, 10, 1, 10,
            { { 0x3001, 0x3002, 0x3003, 0x3004, 0x3005, 0x3416, 0x3427, 0x0430, 0x0440, 0x0450,
                0x0460, 0xF4F1, 0xF182, 0xF283, 0xF384, 0xF485 } } },
        LayoutCase { "CompoundDoubleFinal", Layout::Double, 2, 15, 1, 10,
            { { 0xC090, 0xC191, 0xC292, 0xC393, 0xC494, 0xD595, 0xD796, 0xD297, 0xD398, 0xD499,
                0xD500, 0xF081, 0xF182, 0xF283, 0xF384, 0xF485 } } }),
    [](const auto& info) { return std::string(info.param.name); });

// Starts each test from an empty font, so what is drawn comes only from the rows the test fills
// itself.
class Composer : public testing::Test
{
protected:
    void SetUp() override { ClearHangulFont(); }
    void TearDown() override { ClearHangulFont(); }
};

TEST_F(Composer, LoneConsonantSitsOnePixelLowerThanASyllable)
{
    // 0x8001 sets columns 0 and 15, which from DrawX = 1 are x 1 and 16. Sixteen rows of two
    // pixels from y = 5 to 20 make the 32 counted below.
    for (int r = 0; r < 16; ++r)
        ConsonantGlyphs[3][r] = 0x8001;
    PixelGrid grid(20, 30);
    DrawX = 1;
    DrawY = 4;
    DrawConsonant(grid, 3, clBlack);
    EXPECT_FALSE(grid.isSet(1, 4));
    EXPECT_TRUE(grid.isSet(1, 5));
    EXPECT_TRUE(grid.isSet(16, 20));
    EXPECT_FALSE(grid.isSet(1, 21));
    EXPECT_EQ(grid.setPixelCount(), 32);
}

TEST_F(Composer, HalvesAreAddedSoWideHalvesSpillAndWrapWithoutOverflow)
{
    CompoundToLv = { 0, 1, 2, 9, 5, 6, 9, 9, 0 };
    InitialLv[1][0] = 0x01;
    VowelLv[1][0] = 0x1FF; // spills into the left half: bit 8 is column 7
    InitialLv[1][1] = 0x01000000; // * 256 wraps to 0 in 32 bits
    VowelLv[1][1] = 0x03;
    InitialLv[1][2] = 0x00800000; // * 256 wraps to INT_MIN: negative, nothing drawn
    VowelLv[1][2] = 0x03;
    PixelGrid grid(16, 16);
    DrawX = 0;
    DrawY = 0;
    DrawSyllable(grid, 1, 1, clBlack);
    // The sum is 0x2FF; merging the bits instead of adding them would give 0x1FF.
    EXPECT_EQ(test::cellRow(grid, 0, 0, 1), 0x01FF + 0x0100);
    EXPECT_EQ(test::cellRow(grid, 0, 0, 2), 0x0003);
    // The sign suppresses the whole row, including the right half's 0x03, which would otherwise
    // set columns 14 and 15.
    EXPECT_EQ(test::cellRow(grid, 0, 0, 3), 0x0000);
}

TEST_F(Composer, RedrawingInAnotherColourRecoloursExactlyTheSamePixels)
{
    InitialLv[1][3] = 0x3C;
    VowelLv[1][3] = 0x81;
    PixelGrid grid(16, 16);
    grid.SetPixel(0, 3, clSilver); // a clear bit leaves what is there
    DrawX = 0;
    DrawY = 0;
    // 0x3C * 256 + 0x81 = 0x3C81, which sets columns 2 to 5, 8 and 15.
    DrawSyllable(grid, 1, 1, clBlack);
    DrawSyllable(grid, 1, 1, clGreen);
    EXPECT_EQ(grid.pixel(0, 3), clSilver);
    EXPECT_EQ(grid.pixel(2, 3), clGreen);
    EXPECT_EQ(grid.pixel(15, 3), clGreen);
    // Six green pixels and the silver one, so the second pass neither added nor lost any.
    EXPECT_EQ(grid.setPixelCount(), 7);
}

} // namespace
} // namespace hangul
