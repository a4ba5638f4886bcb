// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "hangul/glyphfont.h"

#include "hangul/builtinglyphs.h"
#include "platform/assetpath.h"
#include "platform/textfile.h"

namespace hangul {

GlyphSet<InitialEntries, 16> ConsonantGlyphs {};
GlyphSet<InitialEntries, 16> InitialLv {};
GlyphSet<10, 16> VowelLv {};
GlyphSet<InitialEntries, 8> InitialWv {};
GlyphSet<6, 9> VowelWv {};
GlyphSet<InitialEntries, 10> InitialCv {};
GlyphSet<4, 8> CompoundStroke {};
GlyphSet<20, 5> FinalGlyphs {};
GlyphSet<InitialEntries, 10> InitialLvF {};
GlyphSet<10, 10> VowelLvF {};
GlyphSet<InitialEntries, 7> InitialWvF {};
GlyphSet<6, 7> VowelWvF {};
GlyphSet<InitialEntries, 7> InitialCvF {};
GlyphSet<4, 6> CompoundStrokeF {};
GlyphSet<20, 5> HalfFinalGlyphs {};

std::array<int, 9> CompoundToLv {};
std::array<int, 9> CompoundToStroke {};

namespace {

// Reads one section: for each glyph 1..last a heading line (skipped) and one
// row line per row, each converted as "$" + line. Rows are stored as they
// are read, so a failure leaves the rows before it in place.
template <typename Set>
void readSection(platform::TextFile& file, Set& set, int last)
{
    for (int index = 1; index <= last; ++index) {
        file.skipLine();
        for (auto& row : set[index])
            row = platform::toInteger("$" + file.readLine());
    }
}

} // namespace

void InitHangulFont() { InitHangulFont(FontFilePath); }

void InitHangulFont(const char* fontFilePath)
{
    CompoundToLv = { 0, 1, 2, 9, 5, 6, 9, 9, 0 };
    CompoundToStroke = { 0, 1, 1, 1, 2, 2, 2, 3, 0 };

    ConsonantGlyphs = builtin::ConsonantGlyphs;

    platform::TextFile file(platform::resolveAssetPath(fontFilePath));
    file.skipLine(); // title
    readSection(file, InitialLv, 19);
    file.skipLine();
    readSection(file, VowelLv, 9);
    file.skipLine();
    readSection(file, InitialWv, 19);
    file.skipLine();
    readSection(file, VowelWv, 5);
    file.skipLine();
    readSection(file, InitialCv, 19);
    file.skipLine();
    readSection(file, CompoundStroke, 3);

    FinalGlyphs = builtin::FinalGlyphs;
    InitialLvF = builtin::InitialLvF;
    VowelLvF = builtin::VowelLvF;
    InitialWvF = builtin::InitialWvF;
    VowelWvF = builtin::VowelWvF;
    InitialCvF = builtin::InitialCvF;
    CompoundStrokeF = builtin::CompoundStrokeF;
    HalfFinalGlyphs = builtin::HalfFinalGlyphs;
}

void ClearHangulFont()
{
    ConsonantGlyphs = {};
    InitialLv = {};
    VowelLv = {};
    InitialWv = {};
    VowelWv = {};
    InitialCv = {};
    CompoundStroke = {};
    FinalGlyphs = {};
    InitialLvF = {};
    VowelLvF = {};
    InitialWvF = {};
    VowelWvF = {};
    InitialCvF = {};
    CompoundStrokeF = {};
    HalfFinalGlyphs = {};
    CompoundToLv = {};
    CompoundToStroke = {};
}

} // namespace hangul
