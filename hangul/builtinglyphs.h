// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "hangul/glyphfont.h"

// The designs of the sets that are built into the program. The definitions are
// written at build time by glyphgen from data/glyphs/*.txt.
namespace hangul::builtin {

extern const GlyphSet<InitialEntries, 16> ConsonantGlyphs;
extern const GlyphSet<20, 5> FinalGlyphs;
extern const GlyphSet<InitialEntries, 10> InitialLvF;
extern const GlyphSet<10, 10> VowelLvF;
extern const GlyphSet<InitialEntries, 7> InitialWvF;
extern const GlyphSet<6, 7> VowelWvF;
extern const GlyphSet<InitialEntries, 7> InitialCvF;
extern const GlyphSet<4, 6> CompoundStrokeF;
extern const GlyphSet<20, 5> HalfFinalGlyphs;

} // namespace hangul::builtin
