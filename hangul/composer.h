// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "hangul/glyphfont.h"
#include "hangul/surface.h"

#include <array>

namespace hangul {

// Plots one 16-pixel row at (x .. x + 15, y). Columns are taken left to right
// with a running remainder: column k is set when remainder / 2^(15-k) == 1.
// So 0-FFFF draws exactly its set bits, a value of 10000 or more never draws
// column 0 (1C000 draws column 1 only), and a negative value draws nothing.
// The columns to set go to the surface in one Surface::PlotRow call.
void PlotGlyphRow(Surface& surface, GlyphRow rowValue, int x, int y, Colour colour);

// The composers below draw one 16 x 16 cell at the drawing cursor (DrawX,
// DrawY), leave the cursor alone and only ever set pixels. Each gathers the
// columns of its rows and hands the whole cell to Surface::PlotCell at once.
//
// Indices: initial i 0-20 (0 and 20 draw nothing); vowel v 1-9 vertical,
// 10-14 horizontal, 15-21 compound, 22 blank, 0 none; final f 1-19.

// A consonant alone: row r of ConsonantGlyphs[i] at y = DrawY + r (r = 1-16),
// one pixel lower than a syllable.
void DrawConsonant(Surface& surface, int i, Colour colour);

// A syllable without final; v outside 1-21 draws nothing, not even the initial.
void DrawSyllable(Surface& surface, int i, int v, Colour colour);

// A syllable with the single final f. v 0-9 take the vertical layout (v = 0
// draws no vowel), 10-14 the horizontal one, 15 and above the compound one.
void DrawSyllableFinal(Surface& surface, int i, int v, int f, Colour colour);

// A syllable with a double final: HalfFinalGlyphs[p] left, [q] right.
void DrawSyllableDoubleFinal(Surface& surface, int i, int v, int p, int q, Colour colour);

struct FinalPair
{
    int left;
    int right;
};

// The halves of the double finals, indexed by final index 20-30.
extern const std::array<FinalPair, 31> DoubleFinalPairs;

} // namespace hangul
