// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "hangul/surface.h"

#include <string_view>

namespace hangul {

// The jamo code: the index of a jamo is the 1-based position of its byte in
// its table (the first one where a byte repeats). The bytes A1-DF are JIS X
// 0201 half-width katakana; "x" in FinalCodes fills the three finals that
// never occur and always looks up as final 5, whose glyph is blank.
inline constexpr std::string_view InitialCodes
    = "_`{}~\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE@";
inline constexpr std::string_view VowelCodes
    = "\xB0\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xC4\xB8\xBC\xBD\xC1\xC2\xB9\xBA\xBB\xBE\xBF\xC0\xC3\xAF";
inline constexpr std::string_view FinalCodes
    = "\xC5\xC6\xC8\xCBx\xCC\xD4\xD5x\xD7\xD8\xD9\xDAx\xDB\xDC\xDD\xDE\xDF\xC7\xC9\xCA\xCD\xCE\xCF"
      "\xD0\xD1\xD2\xD3\xD6";

// Index of byte b in the table, 0 when it is not there.
int InitialIndex(unsigned char b);
int VowelIndex(unsigned char b);
int FinalIndex(unsigned char b);

// The drawing cursor, in pixels of whatever surface is drawn on next. Callers
// set it before drawing; DrawHangulText moves DrawX on by 16 per cell.
extern int DrawX;
extern int DrawY;

// Draws the jamo-coded string s at the cursor, glyph pixels in colour. Bytes
// are grouped into syllables (initial, vowel, optional final); a byte that is
// no jamo is written as the text " b " at size 12 in the surface's own
// colours. Example: "_\xB0 _\xB1" draws 가, a text cell, 개: DrawX + 48.
// An empty string draws nothing and leaves the cursor.
void DrawHangulText(Surface& paintBox, std::string_view s, Colour colour);

// Draws s at the position at, as DrawHangulText draws at the cursor, and
// returns the position after it; the cursor itself is left as it was, so
// that callers pass the position rather than share it.
Point DrawCodedAt(Surface& surface, Point at, std::string_view s, Colour colour);

// The width in pixels DrawHangulText advances by for s: one 16-pixel cell per
// syllable and per byte that is no jamo ("_\xB0 _\xB1": 48).
int codedWidth(std::string_view s);

// DrawX := x; DrawY := DrawY + dy.
void NextLine(int x, int dy);

} // namespace hangul
