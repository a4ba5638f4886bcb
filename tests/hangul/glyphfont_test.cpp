// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "fixturefont.h"
#include "hangul/builtinglyphs.h"
#include "hangul/glyphfont.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <functional>

namespace hangul {
namespace {

using test::fileRowValue;
using test::makeFontFile;
using test::writeScratchFile;

// Checks that InitHangulFont puts each row of a font file in the right glyph set, and what the
// sets hold when the load fails part way. Tests build a file with makeFontFile, sometimes damage
// it, load it, and compare the global sets with fileRowValue() or the builtin tables. The failure
// cases rely on the order of loading: selectors and lone consonants first, then the six file sets,
// then the built-in sets. Those globals outlive a test, so the fixture clears them before and
// after each one.
class GlyphFont : public testing::Test
{
protected:
    void SetUp() override { ClearHangulFont(); }
    void TearDown() override { ClearHangulFont(); }
};

template <typename Set> bool isBlank(const Set& set)
{
    for (const auto& glyph : set)
        for (const GlyphRow row : glyph)
            if (row != 0)
                return false;
    return true;
}

// Checks glyphs 1..last of a file set against the fixture, up to `rowsRead`
// rows in file order (the rest must be blank).
template <typename Set>
void expectSection(const Set& set, int section, int last, int rowsRead = 100000)
{
    // Counts rows across glyphs in file order, so a load that stopped in the middle of a glyph can
    // be checked: with rowsRead = 4, rows 1 to 4 of glyph 1 hold fixture values and everything
    // after must be 0.
    int read = 0;
    for (int g = 1; g <= last; ++g)
        for (std::size_t r = 1; r <= set[g].size(); ++r, ++read)
            EXPECT_EQ(
                set[g][r - 1], read < rowsRead ? fileRowValue(section, g, static_cast<int>(r)) : 0)
                << "section " << section << " glyph " << g << " row " << r;
    // File glyphs are numbered from 1, so entry 0 and the entries past the last file glyph must
    // stay blank; a shifted index would fill one of them.
    for (std::size_t g = last + 1; g < set.size(); ++g)
        EXPECT_EQ(set[g], typename Set::value_type {}) << "entry " << g << " stays blank";
    EXPECT_EQ(set[0], typename Set::value_type {});
}

// Covers the eight sets that come from the builtin tables rather than the file. They are filled
// after the file has been read, so they are blank whenever the read fails.
bool builtInSetsAreBlank()
{
    return isBlank(FinalGlyphs) && isBlank(InitialLvF) && isBlank(VowelLvF) && isBlank(InitialWvF)
        && isBlank(VowelWvF) && isBlank(InitialCvF) && isBlank(CompoundStrokeF)
        && isBlank(HalfFinalGlyphs);
}

// Covers what is set before the file is opened, and so must hold even when the file is missing.
bool startIsSet()
{
    return ConsonantGlyphs == builtin::ConsonantGlyphs
        && CompoundToLv == std::array<int, 9> { 0, 1, 2, 9, 5, 6, 9, 9, 0 }
    && CompoundToStroke == std::array<int, 9> { 0, 1, 1, 1, 2, 2, 2, 3, 0 };
}

TEST_F(GlyphFont, FileRowsLandInTheSixSetsByTheLineTable)
{
    const auto path = writeScratchFile("good.txt", makeFontFile("zz not a row\r\n$$$\r\n"));
    InitHangulFont(path.c_str());

    expectSection(InitialLv, 1, 19);
    expectSection(VowelLv, 2, 9);
    expectSection(InitialWv, 3, 19);
    expectSection(VowelWv, 4, 5);
    expectSection(InitialCv, 5, 19);
    expectSection(CompoundStroke, 6, 3);
    EXPECT_TRUE(startIsSet());
    EXPECT_EQ(FinalGlyphs, builtin::FinalGlyphs);
    EXPECT_EQ(InitialLvF, builtin::InitialLvF);
    EXPECT_EQ(VowelLvF, builtin::VowelLvF);
    EXPECT_EQ(InitialWvF, builtin::InitialWvF);
    EXPECT_EQ(VowelWvF, builtin::VowelWvF);
    EXPECT_EQ(InitialCvF, builtin::InitialCvF);
    EXPECT_EQ(CompoundStrokeF, builtin::CompoundStrokeF);
    EXPECT_EQ(HalfFinalGlyphs, builtin::HalfFinalGlyphs);
}

TEST_F(GlyphFont, HalfWidthValuesAboveFFAreStoredUnmasked)
{
    // Every fixture value is above FF; one more, with all 32 bits set.
    std::string file = makeFontFile();
    // Including the heading ties the match to the first row of InitialLv 1, the only place where
    // "glyph 1" is followed by 10101.
    const std::string firstRow = "\r\nglyph 1\r\n" + std::string("10101");
    file.replace(file.find(firstRow), firstRow.size(), "\r\nglyph 1\r\nFFFFFFFF");
    InitHangulFont(writeScratchFile("wide.txt", file).c_str());
    // FFFFFFFF fills all 32 bits of the signed row, which reads as -1; masking to a half width
    // would give 0xFF.
    EXPECT_EQ(InitialLv[1][0], -1);
    EXPECT_EQ(InitialLv[1][1], fileRowValue(1, 1, 2));
}

struct FailureCase
{
    const char* name;
    std::function<std::string()> bytes; // nullptr: the file is missing
    // The bare message, without the full stop that the command line tool prints after it.
    std::string message;
    std::function<void()> check; // what stays filled
};

// Test names already say which case; print just that.
inline void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes the clearing from GlyphFont and adds only the parameter, so rows left by one failure case
// can't pass for rows of the next.
class GlyphFontFailure : public GlyphFont, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(GlyphFontFailure, RaisesAndKeepsWhatWasFilled)
{
    const FailureCase& c = GetParam();
    // An empty std::function tests as false, so the Missing case writes nothing and uses a path
    // that doesn't exist.
    const std::string path
        = c.bytes ? writeScratchFile(c.name, c.bytes()).string() : "/nonexistent/HnglFont.txt";
    try {
        InitHangulFont(path.c_str());
        // FAIL() records the failure and returns from the test, so a load that raises nothing
        // skips the state checks below.
        FAIL() << "no error";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.message(), c.message);
        EXPECT_EQ(error.file(), path) << "the box names the file at fault";
    }
    EXPECT_TRUE(startIsSet()) << "selectors and lone consonants are set before the file is read";
    EXPECT_TRUE(builtInSetsAreBlank()) << "the sets after the file are never filled";
    c.check();
}

// Cuts the fixture file just after its count-th CR LF, so the last line kept is complete. count
// must not exceed the 939 lines of the file.
std::string firstLines(int count)
{
    const std::string file = makeFontFile();
    std::size_t end = 0;
    for (int i = 0; i < count; ++i)
        end = file.find("\r\n", end) + 2;
    return file.substr(0, end);
}

INSTANTIATE_TEST_SUITE_P(States, GlyphFontFailure,
    testing::Values(FailureCase { "Missing", nullptr, "ファイルが見つかりません",
                        [] {
                            EXPECT_TRUE(
                                isBlank(InitialLv) && isBlank(VowelLv) && isBlank(CompoundStroke));
                        } },
        FailureCase { "ShortFile", [] { return firstLines(330); }, "'$' は数値ではありません",
            [] {
                // Line 330 is row 4 of VowelLv 1; the heading read past the end raised nothing.
                expectSection(InitialLv, 1, 19);
                // The title, 19 glyphs of 17 lines each, and the two headings before the first
                // VowelLv row take 326 lines, which leaves 4 of the 330 for rows.
                expectSection(VowelLv, 2, 9, 4);
                EXPECT_TRUE(isBlank(InitialWv));
            } },
        FailureCase { "LineFeedsOnly",
            [] {
                std::string file = makeFontFile();
                // Erasing one character at the match drops the CR and keeps the LF; the loop ends
                // when no pair is left. The load then fails on an empty row, with the same message
                // as for an empty file.
                for (std::size_t at; (at = file.find("\r\n")) != std::string::npos;)
                    file.erase(at, 1);
                return file;
            },
            "'$' は数値ではありません", [] { EXPECT_TRUE(isBlank(InitialLv)); } },
        FailureCase { "BlankAfterDigits",
            [] {
                std::string file = makeFontFile();
                const std::string row = "\r\n" + std::string("30101\r\n"); // InitialWv 1, row 1
                // The blank must reach the number check untrimmed: the expected message quotes it
                // after the digits. The row is the first of section 3, so the two sections before
                // it are already filled.
                return file.replace(file.find(row), row.size(), "\r\n30101 \r\n");
            },
            "'$30101 ' は数値ではありません",
            [] {
                expectSection(InitialLv, 1, 19);
                expectSection(VowelLv, 2, 9);
                EXPECT_TRUE(isBlank(InitialWv));
            } },
        FailureCase { "Empty", [] { return std::string(); }, "'$' は数値ではありません",
            [] { EXPECT_TRUE(isBlank(InitialLv)); } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlyphFont, ShippedFontFileLoads)
{
    InitHangulFont(HANMIRE_SOURCE_DIR "/data/HnglFont.txt");
    EXPECT_TRUE(startIsSet());
    // The built-in sets are filled only after the file, so this equality shows that the load got
    // past its last row.
    EXPECT_EQ(HalfFinalGlyphs, builtin::HalfFinalGlyphs);
}

TEST(ShippedFontFile, Has939CrLfLines)
{
    const std::string path = HANMIRE_SOURCE_DIR "/data/HnglFont.txt";
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::string bytes;
    // c is an int so that a 0xFF byte can be told from EOF.
    for (int c; (c = std::fgetc(file)) != EOF;)
        bytes += static_cast<char>(c);
    std::fclose(file);
    int lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n')
            ADD_FAILURE() << "LF without CR at byte " << i;
        if (bytes[i] == '\r') {
            ++lines;
            // The increment steps over the LF of a good pair, so the check above meets only an LF
            // that has no CR before it. At the end of the data the first test stops the read.
            if (i + 1 >= bytes.size() || bytes[++i] != '\n')
                ADD_FAILURE() << "CR without LF at byte " << i;
        }
    }
    EXPECT_EQ(lines, 939);
    EXPECT_TRUE(bytes.ends_with("\r\n"));
}

} // namespace
} // namespace hangul
