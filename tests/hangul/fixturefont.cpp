// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "fixturefont.h"

#include <cstdio>
#include <fstream>

namespace hangul::test {

// Supplies the other tests with a known font, either as cleared globals with the selectors filled
// in or as a font file written to disk, and reads drawn cells back as numbers. The selectors are
// assigned after the clear, so their values stand whatever the clear does to them.
void clearFontKeepingSelectors()
{
    ClearHangulFont();
    CompoundToLv = { 0, 1, 2, 9, 5, 6, 9, 9, 0 };
    CompoundToStroke = { 0, 1, 1, 1, 2, 2, 2, 3, 0 };
}

std::int32_t fileRowValue(int section, int glyph, int row)
{
    // Section 3, glyph 1, row 1 gives 0x30101; the fields stay apart while glyph and row are below
    // 256.
    return section * 0x10000 + glyph * 0x100 + row;
}

std::string makeFontFile(const std::string& tail)
{
    // Glyphs and rows per section: 859 rows, 74 glyph headings, 5 section headings and the title
    // make 939 lines.
    const int sections[][2] = { { 19, 16 }, { 9, 16 }, { 19, 8 }, { 5, 9 }, { 19, 10 }, { 3, 8 } };
    std::string text = "fixture font\r\n";
    for (int s = 1; s <= 6; ++s) {
        if (s > 1)
            text += "section " + std::to_string(s) + "\r\n";
        for (int g = 1; g <= sections[s - 1][0]; ++g) {
            text += "glyph " + std::to_string(g) + "\r\n";
            for (int r = 1; r <= sections[s - 1][1]; ++r) {
                char digits[16];
                std::snprintf(digits, sizeof digits, r % 2 ? "%x" : "%X", fileRowValue(s, g, r));
                text += std::string(digits) + "\r\n";
            }
        }
    }
    return text + tail;
}

std::filesystem::path writeScratchFile(const std::string& name, const std::string& bytes)
{
    const auto dir = std::filesystem::temp_directory_path() / "hanmire-hangul-tests";
    std::filesystem::create_directories(dir);
    const auto path = dir / name;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a caller opens the path. Binary mode keeps CR LF as given.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

int cellRow(const PixelGrid& grid, int x, int y, int r)
{
    int value = 0;
    for (int k = 0; k < 16; ++k)
        if (grid.isSet(x + k, y + r - 1))
            value |= 1 << (15 - k);
    return value;
}

} // namespace hangul::test
