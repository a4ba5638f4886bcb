// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "hangul/glyphfont.h"
#include "hangul/pixelgrid.h"

#include <filesystem>
#include <string>

namespace hangul::test {

// Empties the font and sets the compound vowel selectors as InitHangulFont
// does, for tests that fill glyphs by hand.
void clearFontKeepingSelectors();

// The value of row `row` (1-based) of glyph `glyph` in font-file section
// `section`: distinctive, so a row read into the wrong place shows.
std::int32_t fileRowValue(int section, int glyph, int row);

// A well-formed 939-line font file (CR LF) holding fileRowValue() rows, odd
// rows in lower case, followed by `tail`.
std::string makeFontFile(const std::string& tail = {});

// Writes bytes to a fresh file in a scratch folder and returns its path.
std::filesystem::path writeScratchFile(const std::string& name, const std::string& bytes);

// Cell row r (1-16) of the 16 x 16 cell at (x, y), read back from the grid's
// pixels as a row value (bit 15 = column 0).
int cellRow(const PixelGrid& grid, int x, int y, int r);

} // namespace hangul::test
