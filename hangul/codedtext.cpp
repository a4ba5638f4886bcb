// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "hangul/codedtext.h"

#include "hangul/composer.h"

#include <string>

namespace hangul {

int DrawX = 0;
int DrawY = 0;

namespace {

constexpr int CellWidth = 16;
constexpr int TextFontSize = 12;

int indexIn(std::string_view table, unsigned char b)
{
    const auto at = table.find(static_cast<char>(b));
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

void advance() { DrawX += CellWidth; }

// Draws a syllable with final f (1-30) after initial i and vowel v.
void drawWithFinal(Surface& surface, int i, int v, int f, Colour colour)
{
    if (f <= 19)
        DrawSyllableFinal(surface, i, v, f, colour);
    else
        DrawSyllableDoubleFinal(surface, i, v, DoubleFinalPairs[f].left, DoubleFinalPairs[f].right, colour);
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

int InitialIndex(unsigned char b) { return indexIn(InitialCodes, b); }
int VowelIndex(unsigned char b) { return indexIn(VowelCodes, b); }
int FinalIndex(unsigned char b) { return indexIn(FinalCodes, b); }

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

void NextLine(int x, int dy)
{
    DrawX = x;
    DrawY += dy;
}

} // namespace hangul
