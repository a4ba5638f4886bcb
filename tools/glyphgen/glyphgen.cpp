// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// glyphgen: turns the readable glyph designs of data/glyphs/*.txt into the
// program's built-in glyph tables (C++) and the font file HnglFont.txt.
//
//   glyphgen OUT.cpp OUT_FONT.txt DESIGN.txt...
//
// Design files hold blocks like this ('#' a set pixel, '.' a clear one):
//
//   set FinalGlyphs
//   glyph 1 Giyeog
//   ....#########...
//   ............#...
//   ...
//
// A set lists its glyphs by jamo index; a glyph not given stays blank. Full
// width glyphs are 16 characters wide, half width ones 8.
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct SetInfo
{
    const char* name;
    int entries; // array size; valid indices are firstIndex..entries-1
    int rows;
    int width; // 16 or 8
    int fileSection; // 1-6 for the sets of the font file, 0 for built-in ones
    int firstIndex;
    int lastIndex;
};

// The order of the font file's sections is the order of fileSection.
constexpr std::array<SetInfo, 15> Sets { {
    { "ConsonantGlyphs", 21, 16, 16, 0, 1, 19 },
    { "InitialLv", 21, 16, 8, 1, 1, 19 },
    { "VowelLv", 10, 16, 8, 2, 1, 9 },
    { "InitialWv", 21, 8, 16, 3, 1, 19 },
    { "VowelWv", 6, 9, 16, 4, 1, 5 },
    { "InitialCv", 21, 10, 8, 5, 1, 19 },
    { "CompoundStroke", 4, 8, 8, 6, 1, 3 },
    { "FinalGlyphs", 20, 5, 16, 0, 1, 19 },
    { "InitialLvF", 21, 10, 8, 0, 1, 19 },
    { "VowelLvF", 10, 10, 8, 0, 1, 9 },
    { "InitialWvF", 21, 7, 16, 0, 1, 19 },
    { "VowelWvF", 6, 7, 16, 0, 1, 5 },
    { "InitialCvF", 21, 7, 8, 0, 1, 19 },
    { "CompoundStrokeF", 4, 6, 8, 0, 1, 3 },
    { "HalfFinalGlyphs", 20, 5, 8, 0, 1, 19 },
} };

const char* const ConsonantNames[] = { "", "Giyeog", "SsangGiyeog", "Nieun", "Digeud",
    "SsangDigeud", "Rieul", "Mieum", "Bieub", "SsangBieub", "Sios", "SsangSios", "Qieung", "Jieuj",
    "SsangJieub", "Cieuc", "Kieuk", "Tieut", "Pieup", "Hieuh" };
const char* const VerticalNames[]
    = { "", "Lv_A", "Lv_Ae", "Lv_Ya", "Lv_Yae", "Lv_Eo", "Lv_E", "Lv_Yeo", "Lv_Ye", "Lv_I" };
const char* const HorizontalNames[] = { "", "Wv_O", "Wv_Yo", "Wv_U", "Wv_Yu", "Wv_Eui" };

using Glyph = std::vector<std::uint32_t>;
using Font = std::map<std::string, std::map<int, Glyph>>;

[[noreturn]] void fail(const std::string& file, int line, const std::string& what)
{
    throw std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

const SetInfo* findSet(const std::string& name)
{
    for (const auto& set : Sets)
        if (name == set.name)
            return &set;
    return nullptr;
}

void readDesign(const std::string& path, Font& font)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(path + ": cannot open");
    const SetInfo* set = nullptr;
    Glyph* glyph = nullptr;
    int lineNumber = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "set") {
            std::string name;
            words >> name;
            set = findSet(name);
            if (!set)
                fail(path, lineNumber, "unknown set '" + name + "'");
            glyph = nullptr;
        } else if (keyword == "glyph") {
            int index = -1;
            words >> index;
            if (!set)
                fail(path, lineNumber, "glyph before any set");
            if (index < set->firstIndex || index > set->lastIndex)
                fail(path, lineNumber, std::string("index out of range for ") + set->name);
            auto& entries = font[set->name];
            if (entries.count(index))
                fail(path, lineNumber, "glyph given twice");
            glyph = &entries[index];
        } else {
            if (!glyph)
                fail(path, lineNumber, "pixel row outside a glyph");
            if (static_cast<int>(glyph->size()) == set->rows)
                fail(path, lineNumber, "too many rows");
            if (static_cast<int>(line.size()) != set->width)
                fail(path, lineNumber,
                    "row must be " + std::to_string(set->width) + " characters wide");
            std::uint32_t row = 0;
            for (const char c : line) {
                if (c != '#' && c != '.')
                    fail(path, lineNumber, "rows hold only '#' and '.'");
                row = row << 1 | (c == '#' ? 1u : 0u);
            }
            glyph->push_back(row);
        }
    }
    for (const auto& [name, entries] : font) {
        const SetInfo* info = findSet(name);
        for (const auto& [index, rows] : entries)
            if (static_cast<int>(rows.size()) != info->rows)
                throw std::runtime_error(path + ": " + name + " " + std::to_string(index) + " has "
                    + std::to_string(rows.size()) + " rows, not " + std::to_string(info->rows));
    }
}

std::uint32_t rowOf(const Font& font, const SetInfo& set, int index, int row)
{
    const auto s = font.find(set.name);
    if (s == font.end())
        return 0;
    const auto g = s->second.find(index);
    return g == s->second.end() ? 0 : g->second[row];
}

std::string hex(std::uint32_t value, int digits)
{
    static const char* const Digits = "0123456789ABCDEF";
    std::string text(digits, '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        text[i] = Digits[value & 0xF];
    return text;
}

void writeTables(const std::string& path, const Font& font)
{
    std::ofstream out(path);
    out << "// Written by glyphgen from data/glyphs/*.txt. Do not edit.\n"
        << "#include \"hangul/builtinglyphs.h\"\n\nnamespace hangul::builtin {\n";
    for (const auto& set : Sets) {
        if (set.fileSection != 0)
            continue;
        out << "\nconst GlyphSet<" << set.entries << ", " << set.rows << "> " << set.name
            << " { {\n";
        for (int index = 0; index < set.entries; ++index) {
            out << "    { {";
            for (int row = 0; row < set.rows; ++row)
                out << (row ? ", " : " ") << "0x"
                    << hex(rowOf(font, set, index, row), set.width / 4);
            out << " } }, // " << index << "\n";
        }
        out << "} };\n";
    }
    out << "\n} // namespace hangul::builtin\n";
    if (!out)
        throw std::runtime_error(path + ": cannot write");
}

std::string entryName(const SetInfo& set, int index)
{
    const std::string name = set.name;
    if (name == "VowelLv")
        return VerticalNames[index];
    if (name == "VowelWv")
        return HorizontalNames[index];
    if (name == "CompoundStroke")
        return "Stroke" + std::to_string(index);
    return ConsonantNames[index];
}

// One title line, then per section a title line (but the first) and one block
// per glyph: a heading line and the rows in hexadecimal. 939 lines, CR LF.
void writeFontFile(const std::string& path, const Font& font)
{
    std::ofstream out(path, std::ios::binary);
    int lines = 0;
    auto line = [&](const std::string& text) {
        out << text << "\r\n";
        ++lines;
    };
    line("Hanmire Hangul jamo font 1.0 (glyphs without a final consonant)");
    for (int section = 1; section <= 6; ++section) {
        for (const auto& set : Sets) {
            if (set.fileSection != section)
                continue;
            if (section > 1)
                line(std::string("[") + set.name + "]");
            for (int index = set.firstIndex; index <= set.lastIndex; ++index) {
                line(std::string(set.name) + " " + std::to_string(index) + " "
                    + entryName(set, index));
                for (int row = 0; row < set.rows; ++row)
                    line(hex(rowOf(font, set, index, row), set.width / 4));
            }
        }
    }
    if (lines != 939)
        throw std::runtime_error("font file would have " + std::to_string(lines) + " lines");
    if (!out)
        throw std::runtime_error(path + ": cannot write");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: glyphgen OUT.cpp OUT_FONT.txt DESIGN.txt...\n";
        return 2;
    }
    try {
        Font font;
        for (int i = 3; i < argc; ++i)
            readDesign(argv[i], font);
        writeTables(argv[1], font);
        writeFontFile(argv[2], font);
    } catch (const std::exception& error) {
        std::cerr << "glyphgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
