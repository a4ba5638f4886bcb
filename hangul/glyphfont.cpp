// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "hangul/glyphfont.h"

#include "hangul/builtinglyphs.h"
#include "platform/assetpath.h"
#include "platform/textfile.h"

namespace hangul {

// Holds the jamo glyph tables as shared globals and loads them in one pass. InitHangulFont sets
// the two compound-vowel selectors and one built-in set, reads six sets from the font file, then
// copies the other built-in sets, so an exception from the file step skips those last copies.
// Until something is loaded each row is 0, which sets no pixel.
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

// Reads section Section (0-5) of FontFileSections: for each glyph a heading line (skipped) and
// one row line per row, each converted as "$" + line. Rows are stored as they
// are read, so a failure leaves the rows before it in place.
template <std::size_t Section, typename Set> void readSection(platform::TextFile& file, Set& set)
{
    constexpr FontFileSection layout = FontFileSections[Section];
    // Glyphs are stored from index 1, so a set needs more entries than its section has glyphs. A
    // 19-glyph section fills entries 1-19 of a 21-entry set and leaves 0 and 20 untouched.
    static_assert(
        layout.glyphs < std::tuple_size_v<Set>, "the section has more glyphs than its set");
    static_assert(layout.rows == std::tuple_size_v<typename Set::value_type>, "row counts differ");
    for (int index = 1; index <= layout.glyphs; ++index) {
        file.skipLine();
        for (auto& row : set[index])
            row = platform::toInteger("$" + file.readLine());
    }
}

void readSections(platform::TextFile& file)
{
    file.skipLine(); // title
    readSection<0>(file, InitialLv);
    file.skipLine();
    readSection<1>(file, VowelLv);
    file.skipLine();
    readSection<2>(file, InitialWv);
    file.skipLine();
    readSection<3>(file, VowelWv);
    file.skipLine();
    readSection<4>(file, InitialCv);
    file.skipLine();
    readSection<5>(file, CompoundStroke);
}

} // namespace

void InitHangulFont()
{
    InitHangulFont(FontFilePath);
}

void InitHangulFont(const char* fontFilePath)
{
    // Entry c serves vowel c + 14: vowel 18 is c = 4 and combines vertical vowel 5 with stroke 2.
    // Entry 8, for the blank vowel 22, selects glyph 0 in both sets.
    CompoundToLv = { 0, 1, 2, 9, 5, 6, 9, 9, 0 };
    CompoundToStroke = { 0, 1, 1, 1, 2, 2, 2, 3, 0 };

    ConsonantGlyphs = builtin::ConsonantGlyphs;

    platform::readTextFile(platform::resolveAssetPath(fontFilePath), readSections);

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
