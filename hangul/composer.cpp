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

// The columns a row value sets, by the running remainder (column k set when
// remainder / 2^(15-k) == 1, then remainder := remainder mod 2^(15-k)). That
// comes down to plain bits: a negative value never divides to 1; a value of
// 10000 or more divides to 2 or more at column 0 and leaves its low 15 bits
// for columns 1-15.
std::uint16_t columnsOf(GlyphRow rowValue)
{
    if (rowValue <= 0)
        return 0;
    const std::uint32_t mask = rowValue > 0xFFFF ? 0x7FFFu : 0xFFFFu;
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(rowValue) & mask);
}

// The rows of one cell, gathered so that the surface gets the whole cell in
// one PlotCell call; a row never given stays 0 and sets no pixel.
class Cell
{
public:
    explicit Cell(int top)
        : m_top(top)
    { }
    void row(int r, GlyphRow value) { m_rows[r - 1] = columnsOf(value); }
    void plot(Surface& surface, Colour colour) const
    {
        surface.PlotCell(DrawX, m_top, m_rows, colour);
    }

private:
    int m_top;
    CellRows m_rows {};
};

// Cell row r (1-16) of the syllable at the cursor.
void plotCellRow(Cell& cell, int r, GlyphRow value)
{
    cell.row(r, value);
}

int compoundNumber(int v)
{
    return v - 14;
}

// The final rows 12-16 of the vertical and compound layouts.
void plotHalfFinals(Cell& cell, int firstRow, int p, int q)
{
    for (int r = firstRow; r <= 16; ++r)
        plotCellRow(cell, r, join(HalfFinalGlyphs[p][r - 12], HalfFinalGlyphs[q][r - 12]));
}

void plotFinals(Cell& cell, int firstRow, int f)
{
    for (int r = firstRow; r <= 16; ++r)
        plotCellRow(cell, r, FinalGlyphs[f][r - 12]);
}

// Rows 1-11 of the layouts with a final, shared by single and double finals.
// Returns true for the horizontal layout, whose last vowel row 12 the caller
// merges with the final.
bool drawUpperWithFinal(Cell& cell, int i, int v)
{
    if (v <= 9) {
        for (int r = 1; r <= 10; ++r)
            plotCellRow(cell, r, join(InitialLvF[i][r - 1], VowelLvF[v][r - 1]));
    } else if (v <= 14) {
        const int h = v - 9;
        for (int r = 1; r <= 5; ++r)
            plotCellRow(cell, r, InitialWvF[i][r - 1]);
        for (int r = 6; r <= 7; ++r)
            plotCellRow(cell, r, InitialWvF[i][r - 1] | VowelWvF[h][r - 6]);
        for (int r = 8; r <= 11; ++r)
            plotCellRow(cell, r, VowelWvF[h][r - 6]);
    } else {
        const int c = compoundNumber(v);
        const int L = CompoundToLv[c];
        const int S = CompoundToStroke[c];
        for (int r = 1; r <= 5; ++r)
            plotCellRow(cell, r, join(InitialCvF[i][r - 1], VowelLvF[L][r - 1]));
        for (int r = 6; r <= 7; ++r)
            plotCellRow(cell, r,
                join(InitialCvF[i][r - 1] | CompoundStrokeF[S][r - 6], VowelLvF[L][r - 1]));
        for (int r = 8; r <= 10; ++r)
            plotCellRow(cell, r, join(CompoundStrokeF[S][r - 6], VowelLvF[L][r - 1]));
        plotCellRow(cell, 11, join(CompoundStrokeF[S][5], 0));
        return false;
    }
    return v >= 10;
}

} // namespace

const std::array<FinalPair, 31> DoubleFinalPairs { {
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, { 1, 10 }, // 20
    { 3, 13 }, { 3, 19 }, { 6, 1 }, { 6, 7 }, { 6, 8 }, { 6, 10 }, { 6, 17 }, { 6, 18 }, { 6, 19 },
    { 8, 10 }, // 30
} };

void PlotGlyphRow(Surface& surface, GlyphRow rowValue, int x, int y, Colour colour)
{
    if (const std::uint16_t columns = columnsOf(rowValue))
        surface.PlotRow(x, y, columns, colour);
}

void DrawConsonant(Surface& surface, int i, Colour colour)
{
    Cell cell(DrawY + 1);
    for (int r = 1; r <= 16; ++r)
        plotCellRow(cell, r, ConsonantGlyphs[i][r - 1]);
    cell.plot(surface, colour);
}

void DrawSyllable(Surface& surface, int i, int v, Colour colour)
{
    Cell cell(DrawY);
    if (v >= 1 && v <= 9) {
        for (int r = 1; r <= 16; ++r)
            plotCellRow(cell, r, join(InitialLv[i][r - 1], VowelLv[v][r - 1]));
    } else if (v >= 10 && v <= 14) {
        const int h = v - 9;
        for (int r = 1; r <= 6; ++r)
            plotCellRow(cell, r, InitialWv[i][r - 1]);
        for (int r = 7; r <= 8; ++r)
            plotCellRow(cell, r, InitialWv[i][r - 1] | VowelWv[h][r - 7]);
        for (int r = 9; r <= 15; ++r)
            plotCellRow(cell, r, VowelWv[h][r - 7]);
    } else if (v >= 15 && v <= 21) {
        const int c = compoundNumber(v);
        const int L = CompoundToLv[c];
        const int S = CompoundToStroke[c];
        for (int r = 1; r <= 8; ++r)
            plotCellRow(cell, r, join(InitialCv[i][r - 1], VowelLv[L][r - 1]));
        for (int r = 9; r <= 10; ++r)
            plotCellRow(
                cell, r, join(InitialCv[i][r - 1] | CompoundStroke[S][r - 9], VowelLv[L][r - 1]));
        for (int r = 11; r <= 16; ++r)
            plotCellRow(cell, r, join(CompoundStroke[S][r - 9], VowelLv[L][r - 1]));
    }
    cell.plot(surface, colour);
}

void DrawSyllableFinal(Surface& surface, int i, int v, int f, Colour colour)
{
    Cell cell(DrawY);
    if (drawUpperWithFinal(cell, i, v)) {
        plotCellRow(cell, 12, VowelWvF[v - 9][6] | FinalGlyphs[f][0]);
        plotFinals(cell, 13, f);
    } else {
        plotFinals(cell, 12, f);
    }
    cell.plot(surface, colour);
}

void DrawSyllableDoubleFinal(Surface& surface, int i, int v, int p, int q, Colour colour)
{
    Cell cell(DrawY);
    if (drawUpperWithFinal(cell, i, v)) {
        const auto lastVowelRow = static_cast<std::uint32_t>(VowelWvF[v - 9][6]);
        const auto high = static_cast<GlyphRow>(lastVowelRow >> 8 & 0xFF);
        const auto low = static_cast<GlyphRow>(lastVowelRow & 0xFF);
        plotCellRow(cell, 12, join(HalfFinalGlyphs[p][0] | high, HalfFinalGlyphs[q][0] | low));
        plotHalfFinals(cell, 13, p, q);
    } else {
        plotHalfFinals(cell, 12, p, q);
    }
    cell.plot(surface, colour);
}

} // namespace hangul
