// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "platform/errors.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

using platform::TextFile;

namespace {

// Checks how text and numbers are read from data files, first from bytes in memory and then from
// files on disk. Tables of cases fix where a line ends, where the text ends and how far a number
// field reaches. Further tests cover the stricter conversion of a whole string and the errors for
// bad input. The disk tests work in a scratch folder and end with the helper that adds the file's
// name to whatever error its reader raises.
struct LineCase
{
    const char* name;
    std::string bytes;
    std::vector<std::string> lines; // the lines read, then "" past the end
};

// Test names already say which case; print just that.
inline void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextFileLines : public testing::TestWithParam<LineCase>
{
};

TEST_P(TextFileLines, ReadsLinesLikeTheDataFilesAreWritten)
{
    const LineCase& c = GetParam();
    TextFile file = TextFile::fromBytes(c.bytes);
    for (const std::string& expected : c.lines)
        EXPECT_EQ(file.readLine(), expected);
    // The end must be reported as soon as the listed lines are read, even where bytes remain after
    // an 0x1A.
    EXPECT_TRUE(file.atEnd());
    EXPECT_EQ(file.readLine(), "") << "reading past the end gives empty lines";
    EXPECT_EQ(file.readLine(), "");
}

// CR ends a line and takes at most one LF with it, so "a\r\n\nb" reads as "a" and "\nb". 0x1A ends
// the text, and "ef" after it is never returned. The literals are split after \x1A because a hex
// escape would otherwise swallow the letters that follow.
INSTANTIATE_TEST_SUITE_P(Conventions, TextFileLines,
    testing::Values(LineCase { "CrLf", "ab\r\ncd\r\n", { "ab", "cd" } },
        LineCase { "CrAlone", "ab\rcd", { "ab", "cd" } },
        LineCase { "LfAloneIsAnOrdinaryByte", "ab\ncd\r\ne", { "ab\ncd", "e" } },
        LineCase { "LfOnlyFileIsOneLine", "a\nb\nc\n", { "a\nb\nc\n" } },
        LineCase { "OnlyOneLfBelongsToTheLineEnd", "a\r\n\nb\r\n", { "a", "\nb" } },
        LineCase { "EmptyLines", "\r\n\r\nx", { "", "", "x" } },
        LineCase { "EndOfTextByte",
            std::string("ab\r\ncd\x1A"
                        "ef\r\n"),
            { "ab", "cd" } },
        LineCase { "EndOfTextAtStart",
            std::string("\x1A"
                        "ab"),
            {} },
        LineCase { "BytesAreKept", "\x82\xA0 \xB0\x5F\t \r\n", { "\x82\xA0 \xB0\x5F\t " } },
        LineCase { "Empty", "", {} }),
    [](const auto& info) { return std::string(info.param.name); });

struct IntegerCase
{
    const char* name;
    std::string bytes;
    std::int32_t first;
    std::string restOfLine; // what readLine() gives after the number
};

// Test names already say which case; print just that.
inline void PrintTo(const IntegerCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextFileIntegers : public testing::TestWithParam<IntegerCase>
{
};

TEST_P(TextFileIntegers, ReadsNumberFields)
{
    const IntegerCase& c = GetParam();
    TextFile file = TextFile::fromBytes(c.bytes);
    EXPECT_EQ(file.readInteger(), c.first);
    // For "42\r\nnext" this gives "" and not "next": the number stops before the line end, and the
    // next readLine() finishes that same line.
    EXPECT_EQ(file.readLine(), c.restOfLine);
}

// Blanks before the number are skipped even across line ends. Hex may use all 32 bits, so
// $FFFFFFFF is -1, while decimal must fit the signed range. In the last case 32 zeros fill the
// field, the value is 0 and the "5" stays on the line.
INSTANTIATE_TEST_SUITE_P(Conventions, TextFileIntegers,
    testing::Values(IntegerCase { "Plain", "42\r\nnext", 42, "" },
        IntegerCase {
            "WordsAfterTheNumberStayOnTheLine", "   7   more words\r\n", 7, "   more words" },
        IntegerCase { "BlankLinesAndTabsAreSkipped", "\r\n\r\n \t-12\r\n", -12, "" },
        IntegerCase { "LfAloneIsSkippedToo", "\n\n5", 5, "" }, IntegerCase { "Plus", "+3", 3, "" },
        IntegerCase { "HexDollar", "$1F", 31, "" }, IntegerCase { "HexX", "x1f", 31, "" },
        IntegerCase { "Hex0x", "0X10", 16, "" },
        IntegerCase { "HexTakesAll32Bits", "$FFFFFFFF", -1, "" },
        IntegerCase { "NegativeHex", "-$10", -16, "" },
        IntegerCase { "Largest", "2147483647", 2147483647, "" },
        IntegerCase { "Smallest", "-2147483648", INT32_MIN, "" },
        IntegerCase { "AtEndOfFileReadsZero", "  \r\n", 0, "" },
        IntegerCase { "EmptyFileReadsZero", "", 0, "" },
        IntegerCase { "FieldStopsAt32Bytes", std::string(32, '0') + "5", 0, "5" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFileIntegers, RejectsWhatIsNoNumberWithTheInputError)
{
    // The whole field must be a number, so "12abc" fails instead of giving 12. A sign or prefix
    // needs digits after it. 2147483648 and -2147483649 are each one past the range, and
    // $100000000 needs 33 bits.
    for (const char* bytes : { "12abc", "2147483648", "-2147483649", "$100000000", "-", "$", "0x",
             "1.5", "$G", "\x82\x50" }) {
        TextFile file = TextFile::fromBytes(bytes);
        try {
            file.readInteger();
            ADD_FAILURE() << "no error for " << bytes;
        } catch (const platform::InOutError& error) {
            EXPECT_EQ(error.code(), 106) << bytes;
            EXPECT_STREQ(error.what(), "入力値が数値ではありません");
        }
    }
}

TEST(ToInteger, ConvertsFontRowLines)
{
    EXPECT_EQ(platform::toInteger("$0ff8"), 0x0FF8);
    EXPECT_EQ(platform::toInteger("$0FF8"), 0x0FF8);
    EXPECT_EQ(platform::toInteger("$0000000001"), 1)
        << "leading zeros do not count against 32 bits";
    // The top bit becomes the sign, so this is the smallest value and not an overflow.
    EXPECT_EQ(platform::toInteger("$80000000"), INT32_MIN);
}

TEST(ToInteger, QuotesTheTextItCannotConvert)
{
    // Unlike a number field, the text is taken whole: a space before, between or after the digits
    // is an error, and so is a sign or a second prefix after the '$'.
    for (const std::string text :
        { "$", "$ 0FF8", "$0FF8 ", "$0F F8", "$-1", "$+1", "$0x10", "$100000000", "$\xB0" }) {
        try {
            platform::toInteger(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const platform::ConvertError& error) {
            EXPECT_EQ(error.what(), "'" + text + "' は数値ではありません");
        }
    }
}

class TextFileOnDisk : public testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name is part of the folder name, so tests of this fixture running side by
        // side do not remove each other's files.
        m_dir = std::filesystem::temp_directory_path()
            / ("hanmire-textfile-"
                + std::to_string(::testing::UnitTest::GetInstance()->random_seed())
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::filesystem::path m_dir;
};

TEST_F(TextFileOnDisk, ReadsAFile)
{
    // Binary mode keeps "\r\n" as written on every platform. The temporary stream closes at the
    // end of the statement, so the bytes are on disk before the file is opened for reading.
    std::ofstream(m_dir / "a.txt", std::ios::binary) << "one\r\ntwo\r\n";
    TextFile file((m_dir / "a.txt").string());
    EXPECT_EQ(file.readLine(), "one");
    EXPECT_EQ(file.readLine(), "two");
}

TEST_F(TextFileOnDisk, ReportsMissingAndUnreadableFiles)
{
    struct Case
    {
        std::filesystem::path path;
        int code;
        const char* message;
    };
    // A missing file and a missing parent folder give the same code 2. The folder itself exists
    // but cannot be read as text, which gives 5.
    for (const Case& c : { Case { m_dir / "missing.txt", 2, "ファイルが見つかりません" },
             Case { m_dir / "missing-folder" / "a.txt", 2, "ファイルが見つかりません" },
             Case { m_dir, 5, "I/O エラー (5)" } }) {
        try {
            // Nothing is read here, so the error has to come from opening.
            TextFile file(c.path.string());
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const platform::InOutError& error) {
            EXPECT_EQ(error.code(), c.code) << c.path;
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Whatever goes wrong while a data file is read, in the file or in what the
// reader makes of it, the error names the file.
TEST_F(TextFileOnDisk, ReadTextFileNamesTheFileInEveryError)
{
    // The file opens without trouble but holds no valid number, so the later cases fail while
    // reading and not on opening.
    std::ofstream(m_dir / "n.txt", std::ios::binary) << "1x\r\n";
    const std::string path = (m_dir / "n.txt").string();
    struct Case
    {
        const char* name;
        std::string path;
        std::function<void(TextFile&)> read;
        std::string message;
    };
    // The first two cases fail on opening, so their readers have nothing to do. The last reader
    // puts "$" before the line "1x", and the conversion fails on "$1x" without knowing which file
    // the text came from.
    for (const Case& c : {
             Case { "missing", (m_dir / "missing.txt").string(), [](TextFile&) {},
                 "ファイルが見つかりません" },
             Case { "folder", m_dir.string(), [](TextFile&) {}, "I/O エラー (5)" },
             Case { "bad number", path, [](TextFile& f) { f.readInteger(); },
                 "入力値が数値ではありません" },
             Case { "the reader's own check", path,
                 [](TextFile& f) { platform::toInteger("$" + f.readLine()); },
                 "'$1x' は数値ではありません" },
         }) {
        try {
            platform::readTextFile(c.path, c.read);
            // The base type is caught because the cases raise both input and conversion errors.
            ADD_FAILURE() << "no error: " << c.name;
        } catch (const platform::Error& error) {
            // The message is compared without its file line, which what() would include once the
            // file is named.
            EXPECT_EQ(error.message(), c.message) << c.name;
            EXPECT_EQ(error.file(), c.path) << c.name;
        }
    }
    // The same file reads well as text, and the reader's result is handed back to the caller.
    EXPECT_EQ(platform::readTextFile(path, [](TextFile& f) { return f.readLine(); }), "1x");
}

} // namespace
