// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "vocabulary/vocabulary.h"

#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace {

using namespace vocabulary;

// Runs each case in a fresh current directory holding Data/.
class VocabularyFiles : public ::testing::Test
{
protected:
    // Every case starts from an empty vocabulary, since the tables are global and would otherwise
    // still hold what an earlier case loaded. The old current directory is noted before the
    // change, so that TearDown can go back to it.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir(dir.path()).mkdir(QStringLiteral("Data"));
        QDir::setCurrent(dir.path());
        FreeVocabulary();
    }
    void TearDown() override
    {
        // Leaves the temporary folder first: the dir member removes it when the fixture is
        // destroyed, after TearDown.
        QDir::setCurrent(previous);
        FreeVocabulary();
    }
    // Writes the bytes exactly as given, with no line-end translation, so a case controls each CR,
    // LF and control byte. A failed ASSERT_TRUE returns from this helper only; the calling test
    // runs on, already marked as failed.
    void write(const char* name, const std::string& bytes)
    {
        QFile file(dir.filePath(QStringLiteral("Data/") + QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // The message of the error LoadVerbs/LoadNouns raises, or nothing.
    template <typename Load> std::optional<std::string> errorOf(Load load)
    {
        try {
            // Only platform::Error becomes a message here; an exception of another type leaves the
            // helper and fails the test.
            load();
        } catch (const platform::Error& e) {
            return e.message(); // the file it names is the start-up table's concern
        }
        return std::nullopt;
    }

    QTemporaryDir dir;
    QString previous;
};

struct VerbCase
{
    const char* name;
    std::string file; // nullptr-like: "<missing>" means no file
    // Empty means that the load must succeed.
    std::optional<std::string> error;
    // VerbCount as the file states it, kept even when it is negative or larger than the number of
    // records present.
    std::int32_t count;
    // Slot 0 is counted too: a count of 2 gives 3 slots, 0 gives 1, and -1 or -2 gives none.
    std::int64_t slotCount;
    // Expected records 1, 2 (text A, number, text B).
    std::string a1 = {};
    std::int32_t n1 = 0;
    std::string b1 = {};
    std::string a2 = {};
    std::int32_t n2 = 0;
    std::string b2 = {};
};

// GoogleTest finds a free PrintTo, never a member one: without it every test
// name carries the case's raw bytes and heap addresses.
void PrintTo(const VerbCase& c, std::ostream* out)
{
    *out << c.name;
}

class VerbCases : public VocabularyFiles, public ::testing::WithParamInterface<VerbCase>
{
};

TEST_P(VerbCases, LoadVerbs)
{
    const VerbCase& c = GetParam();
    if (c.file != "<missing>")
        write("Verbs.txt", c.file);
    // The tables are checked after a failed load as well, because what was read before the fault
    // must remain.
    EXPECT_EQ(errorOf(LoadVerbs), c.error);
    EXPECT_EQ(VerbCount, c.count);
    EXPECT_EQ(VerbSlotCount(), c.slotCount);
    // The guards keep each read within the slot count, as a read beyond it throws. Records are
    // numbered from 1, and slot 0 exists but stays blank.
    if (c.slotCount > 0) {
        EXPECT_EQ(VerbTextA(0), "");
        EXPECT_EQ(VerbNumber(0), 0);
    }
    if (c.slotCount > 1) {
        EXPECT_EQ(VerbTextA(1), c.a1);
        EXPECT_EQ(VerbNumber(1), c.n1);
        EXPECT_EQ(VerbTextB(1), c.b1);
    }
    if (c.slotCount > 2) {
        EXPECT_EQ(VerbTextA(2), c.a2);
        EXPECT_EQ(VerbNumber(2), c.n2);
        EXPECT_EQ(VerbTextB(2), c.b2);
    }
}

const std::string NotFound = "ファイルが見つかりません";
const std::string NotNumeric = "入力値が数値ではありません";
const std::string Range = "範囲チェックエラー";

// Texts and numbers are read differently. A number skips blank lines and drops the rest of its own
// line: after "a", an empty line and "7 seven" give 7, and "rest" is text B. A text takes its line
// as it is, spaces included. CR ends a line but LF alone does not, so LineFeedsOnly is one long
// line that yields the count 2 and blank records. Past the end of the file, or past a 0x1A byte,
// texts are empty and numbers 0, without an error. In SecondRecordFaulty, "c" is stored before
// "zz" is refused.
INSTANTIATE_TEST_SUITE_P(Table, VerbCases,
    ::testing::Values(
        VerbCase { "TwoRecords", "2\r\n\x8d\x73\x82\xad\r\n1\r\n_\xb0}\xb0\r\nb\r\n2\r\nc\r\n", {},
            2, 3, "\x8d\x73\x82\xad", 1, "_\xb0}\xb0", "b", 2, "c" },
        VerbCase { "Missing", "<missing>", NotFound, 0, 1 },
        VerbCase { "DigitsThenLetters", "2\r\nx\r\n12ab\r\ny\r\n", NotNumeric, 2, 3, "x", 0, "", "",
            0, "" },
        VerbCase { "SecondRecordFaulty", "2\r\na\r\n1\r\nb\r\nc\r\nzz\r\nd\r\n", NotNumeric, 2, 3,
            "a", 1, "b", "c", 0, "" },
        VerbCase { "CountBelowMinusOne", "-2\r\na\r\n1\r\nb\r\n", Range, -2, 0 },
        VerbCase { "CountMinusOne", "-1\r\na\r\n1\r\nb\r\n", {}, -1, 0 },
        VerbCase { "EmptyFile", "", {}, 0, 1 },
        VerbCase { "ShortFile", "3\r\na\r\n5\r\n", {}, 3, 4, "a", 5, "", "", 0, "" },
        VerbCase { "LineFeedsOnly", "2\na\n1\nb\nc\n2\nd\n", {}, 2, 3, "", 0, "", "", 0, "" },
        VerbCase { "BlankNumberLineTakesTheNextLine", "1\r\na\r\n\r\n7 seven\r\nrest\r\n", {}, 1, 2,
            "a", 7, "rest" },
        VerbCase {
            "BlankNumberLineBeforeAWord", "1\r\na\r\n\r\nword\r\n", NotNumeric, 1, 2, "a", 0, "" },
        VerbCase { "NumberWithSpacesAndWords", "1\r\na\r\n   7   and more words\r\nb\r\n", {}, 1, 2,
            "a", 7, "b" },
        VerbCase { "TextOfSpacesOnly", "1\r\n   \r\n1\r\n \r\n", {}, 1, 2, "   ", 1, " " },
        VerbCase { "HexadecimalNumbers", "$2\r\na\r\n0x1F\r\nb\r\nc\r\nx10\r\nd\r\n", {}, 2, 3, "a",
            31, "b", "c", 16, "d" },
        VerbCase {
            "ExtraLinesIgnored", "1\r\na\r\n1\r\nb\r\nmore\r\n9\r\n", {}, 1, 2, "a", 1, "b" },
        VerbCase { "EndOfTextByte",
            "2\r\na\r\n1\r\nb\r\n\x1a"
            "c\r\n2\r\nd\r\n",
            {}, 2, 3, "a", 1, "b", "", 0, "" },
        VerbCase { "CrAloneEndsALine", "1\ra\r4\rb\r", {}, 1, 2, "a", 4, "b" }),
    [](const auto& info) { return std::string(info.param.name); });

// A count near 2^31 must not size three arrays to billions of slots
// (N + 1 even overflows for 2^31 - 1) on one bad byte.
TEST_F(VocabularyFiles, HugeCountCostsOnlyWhatTheFileHolds)
{
    write("Verbs.txt", "2147483647\r\na\r\n1\r\nb\r\n");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(errorOf(LoadVerbs), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(VerbCount, 2147483647);
    EXPECT_EQ(VerbSlotCount(), std::int64_t { 2147483648 });
    // At most slot 0 and the one record in the file take up memory.
    EXPECT_LE(VerbStoredSlots(), 2u);
    EXPECT_EQ(VerbTextA(1), "a");
    EXPECT_EQ(VerbTextB(1), "b");
    // A slot within the count but never stored reads as empty text and 0; the first index past the
    // last slot, 2147483648, throws.
    EXPECT_EQ(VerbTextA(2147483647), "");
    EXPECT_EQ(VerbNumber(2147483647), 0);
    EXPECT_THROW(VerbTextA(std::int64_t { 2147483648 }), platform::RangeError);
}

TEST_F(VocabularyFiles, UnreadableVerbsFileIsAnIoErrorWithItsNumber)
{
    // A folder under the file's name exists but cannot be read as a file, which gives the I/O
    // error instead of "not found".
    QDir(dir.path()).mkpath(QStringLiteral("Data/Verbs.txt"));
    EXPECT_EQ(errorOf(LoadVerbs), std::optional<std::string>("I/O エラー (5)"));
}

// Builds records of four lines, text A, number, text B and text C, with no count line before them:
// record 1 is a1, 1, b1, c1.
std::string nounRecords(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        text += "a" + n + "\r\n" + n + "\r\nb" + n + "\r\nc" + n + "\r\n";
    }
    return text;
}

TEST_F(VocabularyFiles, NounsFiftyRecordsKeepFortyFour)
{
    // Records 45 to 50 must neither raise an error nor overwrite slot 44.
    write("N4Noun.txt", nounRecords(50));
    EXPECT_EQ(errorOf(LoadNouns), std::nullopt);
    EXPECT_EQ(NounTextA[0], "");
    EXPECT_EQ(NounNumber[0], 0);
    EXPECT_EQ(NounTextA[1], "a1");
    EXPECT_EQ(NounNumber[44], 44);
    EXPECT_EQ(NounTextB[44], "b44");
    EXPECT_EQ(NounTextC[44], "c44");
}

TEST_F(VocabularyFiles, NounsTenRecordsLeaveTheRestEmpty)
{
    write("N4Noun.txt", nounRecords(10));
    EXPECT_EQ(errorOf(LoadNouns), std::nullopt);
    EXPECT_EQ(NounTextC[10], "c10");
    EXPECT_EQ(NounTextA[11], "");
    EXPECT_EQ(NounNumber[11], 0);
    EXPECT_EQ(NounTextC[44], "");
}

TEST_F(VocabularyFiles, NounsMissingAndMalformed)
{
    // Nothing has been written yet, so Data/ is still empty here.
    EXPECT_EQ(errorOf(LoadNouns), std::optional<std::string>(NotFound));
    write("N4Noun.txt", nounRecords(2) + "a3\r\nthree\r\nb3\r\nc3\r\n");
    EXPECT_EQ(errorOf(LoadNouns), std::optional<std::string>(NotNumeric));
    EXPECT_EQ(NounTextC[2], "c2");
    // Text A is stored before the number line "three" is refused, and text B is never reached.
    EXPECT_EQ(NounTextA[3], "a3");
    EXPECT_EQ(NounTextB[3], "");
}

// The shipped files: CR LF, Shift-JIS, and read without an error.
TEST_F(VocabularyFiles, ShippedFilesLoad)
{
    for (const char* name : { "Verbs.txt", "N4Noun.txt" }) {
        QFile source(QStringLiteral(HANMIRE_SOURCE_DATA_DIR "/") + QString::fromLatin1(name));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = source.readAll();
        // Equal counts mean that no LF stands without its CR: "a\r\nb\n" would give 1 against 2.
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << name << ": every line ends in CR LF";
        EXPECT_TRUE(bytes.endsWith("\r\n")) << name;
        write(name, bytes.toStdString());
    }
    EXPECT_EQ(errorOf(LoadVerbs), std::nullopt);
    EXPECT_EQ(errorOf(LoadNouns), std::nullopt);
    EXPECT_GE(VerbCount, 20);
    // Slot 0 and one slot for each record, so the count line has to agree with the records stored.
    EXPECT_EQ(VerbStoredSlots(), static_cast<std::size_t>(VerbCount) + 1);
    for (std::int64_t i = 1; i <= VerbCount; ++i) {
        EXPECT_FALSE(VerbTextA(i).empty()) << i;
        EXPECT_FALSE(VerbTextB(i).empty()) << i;
    }
    // Text B is not checked, so a noun whose text B is empty passes.
    for (int i = 1; i < NounSlots; ++i) {
        EXPECT_FALSE(NounTextA[i].empty()) << i;
        EXPECT_FALSE(NounTextC[i].empty()) << i;
    }
    // Texts keep the Shift-JIS bytes of the file; they are not converted to UTF-8.
    EXPECT_EQ(VerbTextA(1), "\x8d\x73\x82\xad"); // 行く
}

} // namespace
