// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/assetnames.h"
#include "lesson/content/framepictures.h"
#include "lesson/content/letters.h"
#include "lesson/content/manifest.h"
#include "lesson/content/quizzes.h"
#include "lesson/content/similarwords.h"
#include "lesson/content/syllablechart.h"
#include "lesson/content/vocabularycards.h"
#include "lesson/content/wordpages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

using namespace lesson::content;
namespace fs = std::filesystem;

namespace {

// Turns an asset path with backslashes into a path under the run folder, working on a copy:
// "Sounds\\a.wav" in source becomes HANMIRE_RUN_DIR/Sounds/a.wav.
std::string runFile(const std::string& assetPath)
{
    std::string p = assetPath;
    std::replace(p.begin(), p.end(), '\\', '/');
    return std::string(HANMIRE_RUN_DIR) + "/" + p;
}

// Binary mode keeps each byte as stored, which the header offsets and the byte-for-byte picture
// comparison rely on. A file that cannot be opened yields an empty string, not an error, so
// callers must test for that themselves.
std::string readAll(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// Reads a little-endian number of up to four bytes, starting from the highest byte: 22 56 00 00 in
// hex gives 0x5622, which is 22050. The cast to uint8_t stops bytes of 0x80 and above from being
// sign-extended, and at() throws if the field runs past the end.
std::uint32_t le(const std::string& s, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | std::uint8_t(s.at(at + std::size_t(i)));
    return v;
}

// An uncompressed 24-bit bitmap whose size matches its header.
::testing::AssertionResult isBmp24(const std::string& data)
{
    // The fields read below all end before byte 54, so this size test has to come first to keep
    // le() from throwing on a short file.
    if (data.size() < 54 || data.compare(0, 2, "BM") != 0)
        return ::testing::AssertionFailure() << "not a bitmap";
    const std::uint32_t w = le(data, 18, 4), h = le(data, 22, 4);
    if (le(data, 28, 2) != 24 || le(data, 30, 4) != 0)
        return ::testing::AssertionFailure() << "not 24-bit uncompressed";
    // Bitmap rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes
    // (15 + 3) / 4 * 4 = 16.
    const std::uint32_t stride = (w * 3 + 3) / 4 * 4;
    // Bytes 10 to 13 hold the offset of the pixels, so that offset plus all padded rows must fit
    // in the file. Extra bytes at the end are accepted.
    if (w == 0 || h == 0 || data.size() < le(data, 10, 4) + stride * h)
        return ::testing::AssertionFailure() << "truncated: " << w << " x " << h;
    return ::testing::AssertionSuccess();
}

// Mono 16-bit PCM at 22050 Hz with some sound in it.
::testing::AssertionResult isPcmWav(const std::string& data)
{
    // Comparing "WAVEfmt " as one piece also requires fmt to be the first chunk, which fixes the
    // offsets used next.
    if (data.size() < 44 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 8, "WAVEfmt ") != 0)
        return ::testing::AssertionFailure() << "not a WAV file";
    if (le(data, 20, 2) != 1 || le(data, 22, 2) != 1 || le(data, 24, 4) != 22050
        || le(data, 34, 2) != 16)
        return ::testing::AssertionFailure() << "not mono 16-bit PCM at 22050 Hz";
    // The fmt body starts at byte 20 and its length stands at byte 16. With the usual length of
    // 16, the data chunk begins at byte 36 and its samples at byte 44.
    const std::size_t dataChunk = 20 + le(data, 16, 4);
    if (data.compare(dataChunk, 4, "data") != 0)
        return ::testing::AssertionFailure() << "no data chunk after fmt";
    const std::uint32_t bytes = le(data, dataChunk + 4, 4);
    // A tenth of a second is 2205 samples of two bytes each, so at least 4410 bytes are needed.
    if (bytes < 22050 / 10 * 2 || data.size() < dataChunk + 8 + bytes)
        return ::testing::AssertionFailure() << "shorter than 0.1 s or truncated";
    return ::testing::AssertionSuccess();
}

// Every asset path the content tables can open.
std::set<std::string> tablePaths()
{
    // Being a set, it lists a recording or picture shared by several tables once. It starts with
    // the assets named by constants and not by a table row.
    std::set<std::string> paths
        = { BlankPicture, SpeakerPicture, RightAnswerSound, WrongAnswerSound };
    for (const FramePicture& f : lessonPictures())
        paths.insert(f.button.picture);
    for (const DemonstrationPage& page : DemonstrationPages)
        for (const Demonstration& d : page.buttons) {
            // Frame numbers run from 1 up to and including StrokeFrameCount.
            for (int n = 1; n <= StrokeFrameCount; ++n)
                paths.insert(strokeFramePath(d.stem, n));
            paths.insert(picturePath(d.stem));
            // Tests the first character, so a button with an empty recording name adds no path; an
            // empty path would be looked up in the manifest like any other.
            if (*d.sound.recording)
                paths.insert(d.sound.recording);
        }
    for (const ListeningQuiz& quiz : ListeningQuizzes)
        for (const QuizAnswer& answer : quiz.answers) {
            paths.insert(answer.item.recording);
            // An answer without a named picture takes its image from its button instead.
            paths.insert(answer.picture.name ? answer.picture.picture : answer.button.picture);
        }
    for (const ChartPage& page : Lesson1Charts)
        for (const ChartRow& row : page.chart.rows) {
            paths.insert(row.button.picture);
            for (const ChartSyllable& cell : chartCells(page.chart, row))
                paths.insert(cell.recording);
        }
    for (const WordPage& page : WordPages)
        for (const WordColumn& column : page.columns)
            for (const WordEntry& w : column.entries)
                paths.insert(w.word.recording);
    for (const SimilarRow& row : SimilarWordsExercise.rows)
        for (int i = 0; i < row.wordCount(); ++i)
            paths.insert(row.words[i].word.recording);
    for (const Item& card : VocabularyCards)
        paths.insert(card.recording);
    return paths;
}

} // namespace

TEST(AssetManifest, EveryEntryIsInTheRunFolderAndValid)
{
    for (const Asset& a : assetManifest()) {
        // The failure messages of the two format checks do not name the file, so the trace adds
        // the asset's path to them.
        SCOPED_TRACE(a.path);
        const std::string file = runFile(a.path);
        // A missing file ends the whole test here, while a malformed one is reported and the loop
        // goes on to the next asset.
        ASSERT_TRUE(fs::exists(file)) << file;
        const std::string data = readAll(file);
        if (isPicture(a.kind))
            EXPECT_TRUE(isBmp24(data));
        else
            EXPECT_TRUE(isPcmWav(data));
    }
}

// Checks from the tables to the manifest; the test above goes from the manifest to the disk.
// Together they tie each path collected from the tables to a valid file.
TEST(AssetManifest, HoldsEveryPathOfTheTables)
{
    for (const std::string& path : tablePaths())
        EXPECT_NE(findAsset(path), nullptr) << path;
}

// Paths written whole in the program's sources ("Sounds\\Tada.wav") must be in
// the manifest too; paths formed from stems are covered by the tables.
TEST(AssetManifest, HoldsEveryPathWrittenInTheSources)
{
    // In this raw string four backslashes match the two that stand in the source text. Group 1 is
    // the path without its quotes.
    const std::regex literal(R"re("((?:Images|Sounds)\\\\[A-Za-z0-9_]+\.(?:bmp|wav))")re");
    int found = 0;
    for (const char* folder : { "app", "lesson", "toolkit", "fontview" }) {
        const fs::path root = fs::path(HANMIRE_SOURCE_DIR) / folder;
        // A folder absent from the source tree is skipped, so the count at the end is what catches
        // a scan that matched nothing.
        if (!fs::exists(root))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h")
                continue;
            // The match iterator points into this string, so it needs a name and must live as long
            // as the loop below.
            const std::string text = readAll(entry.path().string());
            for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
                std::string path = (*m)[1];
                // Drops one of the pair, so the path has the single backslash that manifest paths
                // use. The pattern guarantees that find() succeeds.
                path.erase(path.find("\\\\"), 1); // the source escapes the backslash
                EXPECT_NE(findAsset(path), nullptr) << path << " in " << entry.path();
                ++found;
            }
        }
    }
    EXPECT_GT(found, 0); // the scan reads the tables at least
}

// Compares the manifest's hangul entry for a few sample assets, pictures as well as recordings;
// the files themselves are not opened.
TEST(AssetManifest, RecordingsSpeakTheirSyllableOrWord)
{
    const struct
    {
        const char* path;
        const char* hangul;
    } cases[] = {
        { "Sounds\\a.wav", "아" }, // a vowel alone
        { "Sounds\\eu.wav", "으" },
        { "Sounds\\mi.wav", "미" },
        { "Sounds\\ceo.wav", "처" },
        { "Sounds\\bumo.wav", "부모" },
        { "Sounds\\qieo.wav", "이어" },
        { "Sounds\\pio.wav", "피로" }, // the card's name for the rows page's piro
        { "Sounds\\piro.wav", "피로" },
        { "Images\\qa.bmp", "아" },
        { "Images\\q.bmp", "ㅇ" },
        { "Images\\eo_3.bmp", "ㅓ" },
    };
    for (const auto& c : cases) {
        const Asset* a = findAsset(c.path);
        // Stops the test before the null pointer would be dereferenced on the next line.
        ASSERT_NE(a, nullptr) << c.path;
        EXPECT_EQ(a->hangul, c.hangul) << c.path;
    }
}

TEST(AssetManifest, LastStrokeFrameIsTheLetterPicture)
{
    auto check = [](const Letter& letter) {
        const std::string last = readAll(runFile(strokeFramePath(letter.stem, StrokeFrameCount)));
        // Two unreadable files would both come back empty and compare equal, so the frame must be
        // shown to have content first.
        EXPECT_FALSE(last.empty()) << letter.stem;
        EXPECT_EQ(last, readAll(runFile(picturePath(letter.stem)))) << letter.stem;
    };
    std::for_each(VowelLetters.begin(), VowelLetters.end(), check);
    std::for_each(ConsonantLetters.begin(), ConsonantLetters.end(), check);
}
