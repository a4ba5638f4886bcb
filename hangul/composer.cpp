// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "hangul/composer.h"

#include "hangul/codedtext.h"

namespace hangul {
namespace {

// Joins two half-width rows as left * 256 + right. The halves are added, not
// OR-ed, so an over-wide half spills into its neighbour; the arithmetic is done
// unsigned so that every stored value wraps the same defined way.
GlyphRow join(GlyphRow left, GlyphRow right)
{
    return static_cast<GlyphRow>(
        static_cast<std::uint32_t>(left) * 256u + static_cast<std::uint32_t>(right));
}

// PlotGlyphRow, kept inline here: it runs sixteen times a syllable.
inline void plotRow(Surface& surface, GlyphRow rowValue, int x, int y, Colour colour)
{
    // The running remainder (column k set when remainder / 2^(15-k) == 1,
    // then remainder := remainder mod 2^(15-k)) comes down to plain bits: a
    // negative value never divides to 1; a value of 10000 or more divides to
    // 2 or more at column 0 and leaves its low 15 bits for columns 1-15.
    if (rowValue <= 0)
        return;
    const auto bits = static_cast<std::uint32_t>(rowValue) & (rowValue > 0xFFFF ? 0x7FFFu : 0xFFFFu);
    if (bits != 0)
        surface.PlotRow(x, y, static_cast<std::uint16_t>(bits), colour);
}

// Plots cell row r (1-16) of the syllable at the cursor.
void plotCellRow(Surface& surface, int r, GlyphRow value, Colour colour)
{
    plotRow(surface, value, DrawX, DrawY + r - 1, colour);
}

int compoundNumber(int v) { return v - 14; }

// The final rows 12-16 of the vertical and compound layouts.
void plotHalfFinals(Surface& surface, int firstRow, int p, int q, Colour colour)
{
    for (int r = firstRow; r <= 16; ++r)
        plotCellRow(surface, r, join(HalfFinalGlyphs[p][r - 12], HalfFinalGlyphs[q][r - 12]), colour);
}

void plotFinals(Surface& surface, int firstRow, int f, Colour colour)
{
    for (int r = firstRow; r <= 16; ++r)
        plotCellRow(surface, r, FinalGlyphs[f][r - 12], colour);
}

// Rows 1-11 of the layouts with a final, shared by single and double finals.
// Returns true for the horizontal layout, whose last vowel row 12 the caller
// merges with the final.
bool drawUpperWithFinal(Surface& surface, int i, int v, Colour colour)
{
    if (v <= 9) {
        for (int r = 1; r <= 10; ++r)
            plotCellRow(surface, r, join(InitialLvF[i][r - 1], VowelLvF[v][r - 1]), colour);
    } else if (v <= 14) {
        const int h = v - 9;
        for (int r = 1; r <= 5; ++r)
            plotCellRow(surface, r, InitialWvF[i][r - 1], colour);
        for (int r = 6; r <= 7; ++r)
            plotCellRow(surface, r, InitialWvF[i][r - 1] | VowelWvF[h][r - 6], colour);
        for (int r = 8; r <= 11; ++r)
            plotCellRow(surface, r, VowelWvF[h][r - 6], colour);
    } else {
        const int c = compoundNumber(v);
        const int L = CompoundToLv[c];
        const int S = CompoundToStroke[c];
        for (int r = 1; r <= 5; ++r)
            plotCellRow(surface, r, join(InitialCvF[i][r - 1], VowelLvF[L][r - 1]), colour);
        for (int r = 6; r <= 7; ++r)
            plotCellRow(surface, r,
                join(InitialCvF[i][r - 1] | CompoundStrokeF[S][r - 6], VowelLvF[L][r - 1]), colour);
        for (int r = 8; r <= 10; ++r)
            plotCellRow(surface, r, join(CompoundStrokeF[S][r - 6], VowelLvF[L][r - 1]), colour);
        plotCellRow(surface, 11, join(CompoundStrokeF[S][5], 0), colour);
        return false;
    }
    return v >= 10;
}

} // namespace

const std::array<FinalPair, 31> DoubleFinalPairs { {
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    { 1, 10 }, // 20
    { 3, 13 },
    { 3, 19 },
    { 6, 1 },
    { 6, 7 },
    { 6, 8 },
    { 6, 10 },
    { 6, 17 },
    { 6, 18 },
    { 6, 19 },
    { 8, 10 }, // 30
} };

void PlotGlyphRow(Surface& surface, GlyphRow rowValue, int x, int y, Colour colour)
{
    plotRow(surface, rowValue, x, y, colour);
}

void DrawConsonant(Surface& surface, int i, Colour colour)
{
    for (int r = 1; r <= 16; ++r)
        plotRow(surface, ConsonantGlyphs[i][r - 1], DrawX, DrawY + r, colour);
}

void DrawSyllable(Surface& surface, int i, int v, Colour colour)
{
    if (v >= 1 && v <= 9) {
        for (int r = 1; r <= 16; ++r)
            plotCellRow(surface, r, join(InitialLv[i][r - 1], VowelLv[v][r - 1]), colour);
    } else if (v >= 10 && v <= 14) {
        const int h = v - 9;
        for (int r = 1; r <= 6; ++r)
            plotCellRow(surface, r, InitialWv[i][r - 1], colour);
        for (int r = 7; r <= 8; ++r)
            plotCellRow(surface, r, InitialWv[i][r - 1] | VowelWv[h][r - 7], colour);
        for (int r = 9; r <= 15; ++r)
            plotCellRow(surface, r, VowelWv[h][r - 7], colour);
    } else if (v >= 15 && v <= 21) {
        const int c = compoundNumber(v);
        const int L = CompoundToLv[c];
        const int S = CompoundToStroke[c];
        for (int r = 1; r <= 8; ++r)
            plotCellRow(surface, r, join(InitialCv[i][r - 1], VowelLv[L][r - 1]), colour);
        for (int r = 9; r <= 10; ++r)
            plotCellRow(surface, r,
                join(InitialCv[i][r - 1] | CompoundStroke[S][r - 9], VowelLv[L][r - 1]), colour);
        for (int r = 11; r <= 16; ++r)
            plotCellRow(surface, r, join(CompoundStroke[S][r - 9], VowelLv[L][r - 1]), colour);
    }
}

void DrawSyllableFinal(Surface& surface, int i, int v, int f, Colour colour)
{
    if (drawUpperWithFinal(surface, i, v, colour)) {
        plotCellRow(surface, 12, VowelWvF[v - 9][6] | FinalGlyphs[f][0], colour);
        plotFinals(surface, 13, f, colour);
    } else {
        plotFinals(surface, 12, f, colour);
    }
}

void DrawSyllableDoubleFinal(Surface& surface, int i, int v, int p, int q, Colour colour)
{
    if (drawUpperWithFinal(surface, i, v, colour)) {
        const auto lastVowelRow = static_cast<std::uint32_t>(VowelWvF[v - 9][6]);
        const auto high = static_cast<GlyphRow>(lastVowelRow >> 8 & 0xFF);
        const auto low = static_cast<GlyphRow>(lastVowelRow & 0xFF);
        plotCellRow(surface, 12, join(HalfFinalGlyphs[p][0] | high, HalfFinalGlyphs[q][0] | low), colour);
        plotHalfFinals(surface, 13, p, q, colour);
    } else {
        plotHalfFinals(surface, 12, p, q, colour);
    }
}

} // namespace hangul
