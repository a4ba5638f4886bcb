// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "hangul/codedtext.h"

#include "hangul/composer.h"

#include <array>
#include <cstdint>
#include <string>

namespace hangul {

int DrawX = 0;
int DrawY = 0;

namespace {

constexpr int CellWidth = 16;
constexpr int TextFontSize = 12;

// Byte to 1-based index in a code table, 0 where the byte is not in it; the
// first occurrence wins, so "x" is final 5. Built at compile time: the
// lookups run three times a syllable.
using IndexTable = std::array<std::uint8_t, 256>;

constexpr IndexTable indexTable(std::string_view codes)
{
    IndexTable table {};
    for (std::size_t at = codes.size(); at-- > 0;)
        table[static_cast<unsigned char>(codes[at])] = static_cast<std::uint8_t>(at + 1);
    return table;
}

constexpr IndexTable InitialIndices = indexTable(InitialCodes);
constexpr IndexTable VowelIndices = indexTable(VowelCodes);
constexpr IndexTable FinalIndices = indexTable(FinalCodes);
static_assert(FinalIndices['x'] == 5);

void advance()
{
    DrawX += CellWidth;
}

// Draws a syllable with final f (1-30) after initial i and vowel v.
void drawWithFinal(Surface& surface, int i, int v, int f, Colour colour)
{
    if (f <= 19)
        DrawSyllableFinal(surface, i, v, f, colour);
    else
        DrawSyllableDoubleFinal(
            surface, i, v, DoubleFinalPairs[f].left, DoubleFinalPairs[f].right, colour);
}

// A lone byte: its jamo alone, or for a non-jamo byte a double-width gap.
void drawSingleByte(Surface& surface, unsigned char b, Colour colour)
{
    if (const int i = InitialIndex(b)) {
        DrawConsonant(surface, i, colour);
    } else if (const int v = VowelIndex(b)) {
        DrawSyllable(surface, 0, v, colour);
    } else if (const int f = FinalIndex(b)) {
        drawWithFinal(surface, 0, 0, f, colour);
    } else {
        DrawX += 2 * CellWidth;
        return;
    }
    advance();
}

} // namespace

int InitialIndex(unsigned char b)
{
    return InitialIndices[b];
}
int VowelIndex(unsigned char b)
{
    return VowelIndices[b];
}
int FinalIndex(unsigned char b)
{
    return FinalIndices[b];
}

void DrawHangulText(Surface& paintBox, std::string_view s, Colour colour)
{
    if (s.size() == 1) {
        drawSingleByte(paintBox, static_cast<unsigned char>(s[0]), colour);
        return;
    }
    // A position past the end counts as no byte: NUL is in no table, so all
    // its lookups are 0 too.
    auto byteAt = [&](std::size_t k) -> unsigned char { return k < s.size() ? s[k] : '\0'; };
    auto I = [&](std::size_t k) { return InitialIndex(byteAt(k)); };
    auto V = [&](std::size_t k) { return VowelIndex(byteAt(k)); };
    auto F = [&](std::size_t k) { return FinalIndex(byteAt(k)); };

    std::size_t k = 0;
    while (k < s.size()) {
        if (const int i = I(k)) {
            // Whether the byte two places on is a final decides the grouping
            // before the middle byte is looked at.
            if (const int f = F(k + 2)) {
                drawWithFinal(paintBox, i, V(k + 1), f, colour);
                k += 3;
            } else if (const int v = V(k + 1)) {
                DrawSyllable(paintBox, i, v, colour);
                k += 2;
            } else {
                DrawConsonant(paintBox, i, colour);
                k += 1;
            }
        } else if (const int v = V(k)) {
            if (const int f = F(k + 1)) {
                drawWithFinal(paintBox, 0, v, f, colour);
                k += 2;
            } else {
                DrawSyllable(paintBox, 0, v, colour);
                k += 1;
            }
        } else if (const int f = F(k)) {
            drawWithFinal(paintBox, 0, 0, f, colour);
            k += 1;
        } else {
            paintBox.SetFontSize(TextFontSize);
            paintBox.TextOut(DrawX, DrawY, std::string { ' ', s[k], ' ' });
            k += 1;
        }
        advance();
    }
}

Point DrawCodedAt(Surface& surface, Point at, std::string_view s, Colour colour)
{
    // Restored however the drawing ends.
    struct KeptCursor
    {
        Point kept { DrawX, DrawY };
        ~KeptCursor()
        {
            DrawX = kept.x;
            DrawY = kept.y;
        }
    } keep;
    DrawX = at.x;
    DrawY = at.y;
    DrawHangulText(surface, s, colour);
    return { DrawX, DrawY };
}

void NextLine(int x, int dy)
{
    DrawX = x;
    DrawY += dy;
}

int codedWidth(std::string_view s)
{
    int cells = 0;
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        const bool jamo = InitialIndex(b) || VowelIndex(b) || FinalIndex(b);
        cells += InitialIndex(b) != 0 || !jamo;
    }
    return cells * 16;
}

} // namespace hangul
