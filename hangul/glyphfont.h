// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <array>
#include <cstdint>

namespace hangul {

// One row of a glyph. Full-width rows hold 16 pixels in the low 16 bits (bit 15
// is cell column 0); half-width rows hold 8 pixels in the low 8 bits (bit 7 is
// the leftmost pixel of its half). Values are stored as read, never masked.
using GlyphRow = std::int32_t;

// A glyph set: Entries glyphs of Rows rows each. Entry indices are jamo indices
// and are used directly; rows are stored top first, so cell row r is [r - 1].
template <int Entries, int Rows> using GlyphSet = std::array<std::array<GlyphRow, Rows>, Entries>;

// Initial indices: 1-19 the consonants, 0 none, 20 the blank initial.
constexpr int InitialEntries = 21;

// The whole jamo font. All sets start blank; InitHangulFont() fills them.
extern GlyphSet<InitialEntries, 16> ConsonantGlyphs; // full width, a consonant alone
extern GlyphSet<InitialEntries, 16> InitialLv; // half, left: initial before a vertical vowel
extern GlyphSet<10, 16> VowelLv; // half, right: vertical vowel 1-9
extern GlyphSet<InitialEntries, 8> InitialWv; // full: initial above a horizontal vowel
extern GlyphSet<6, 9> VowelWv; // full: horizontal vowel 1-5
extern GlyphSet<InitialEntries, 10> InitialCv; // half, left: initial before a compound vowel
extern GlyphSet<4, 8> CompoundStroke; // half, left: stroke parts 1-3
extern GlyphSet<20, 5> FinalGlyphs; // full: single finals 1-19
extern GlyphSet<InitialEntries, 10> InitialLvF; // the sets below are for syllables with a final
extern GlyphSet<10, 10> VowelLvF;
extern GlyphSet<InitialEntries, 7> InitialWvF;
extern GlyphSet<6, 7> VowelWvF;
extern GlyphSet<InitialEntries, 7> InitialCvF;
extern GlyphSet<4, 6> CompoundStrokeF;
extern GlyphSet<20, 5> HalfFinalGlyphs; // half, left or right: the halves of double finals

// Indexed by compound vowel number 1-8 (8 is the blank vowel).
extern std::array<int, 9> CompoundToLv; // the vertical vowel drawn as the right part
extern std::array<int, 9> CompoundToStroke; // the stroke part drawn lower left

// The six sections of the font file, in file order: how many glyphs each
// holds (from index 1) and how many row lines each glyph has. They fill
// InitialLv, VowelLv, InitialWv, VowelWv, InitialCv and CompoundStroke.
struct FontFileSection
{
    int glyphs;
    int rows;
};
inline constexpr std::array<FontFileSection, 6> FontFileSections { { { 19, 16 }, { 9, 16 },
    { 19, 8 }, { 5, 9 }, { 19, 10 }, { 3, 8 } } };

// Relative path of the font file, as the program's tables write it.
inline constexpr const char* FontFilePath = "Data\\HnglFont.txt";

// Fills every set and both selectors: selectors, ConsonantGlyphs, the six sets
// of the font file, then the remaining built-in sets. Throws the platform's
// InOutError for a missing or unreadable file and ConvertError for a bad row
// line, each naming the file; what was filled before the error keeps its
// values, the rest stays as it was (blank at start-up).
void InitHangulFont();
void InitHangulFont(const char* fontFilePath);

// Empties every set and selector again (tests).
void ClearHangulFont();

} // namespace hangul
