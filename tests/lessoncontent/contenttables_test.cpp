// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "hangul/codedtext.h"
#include "hangul/jamounicode.h"
#include "hangul/syllable.h"
#include "hangul/utf8.h"
#include "lesson/content/assetnames.h"
#include "lesson/content/framepictures.h"
#include "lesson/content/lesson2/chart.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lessonsheets.h"
#include "lesson/content/letters.h"
#include "lesson/content/manifest.h"
#include "lesson/content/namesexercise.h"
#include "lesson/content/pageitems.h"
#include "lesson/content/quizpages.h"
#include "lesson/content/quizzes.h"
#include "lesson/content/similarwords.h"
#include "lesson/content/syllablechart.h"
#include "lesson/content/vocabularycards.h"
#include "lesson/content/wordpages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace lesson::content;

namespace {

// Every item of 第１課, named for the failure message; a chart's cells are
// copied, as the walk builds them for the visit only.
struct NamedItem
{
    std::string row;
    Lesson1Table table;
    std::string sheet;
    std::string hangul;
    std::string coded;
    std::string meaning;
    std::string recording;
};

std::vector<NamedItem> lesson1Items()
{
    std::vector<NamedItem> items;
    forEachLesson1Item([&](const Lesson1Place& where, const Item& item) {
        items.push_back({ where.row, where.table, where.sheet ? where.sheet : "",
            item.hangul ? item.hangul : "", item.coded, item.meaning, item.recording });
    });
    return items;
}

} // namespace

TEST(ContentTables, CodedWordsDecodeToTheHangulTheyStandFor)
{
    const struct
    {
        std::string coded;
        const char* hangul;
    } cases[] = {
        { WordPages[0].columns[0].entries[0].word.coded, "아이" }, // 子供
        { WordPages[0].columns[1].entries[1].word.coded, "에우어" }, // 囲んで
        { WordPages[1].columns[2].entries[2].word.coded, "부모" }, // 父母
        { WordPages[2].columns[0].entries[4].word.coded, "드러나" }, // 現れて
        { WordPages[4].columns[1].entries[8].word.coded, "후루하시" }, // 古橋
        { NamesExercise.names[0].name.coded, "아오모리" }, // 青森
        { NamesExercise.names[17].name.coded, "호리우치" }, // 堀内
        { SimilarWordsExercise.rows[1].words[0].word.coded, "커피" }, // コーヒー
        { VocabularyCards[44].coded, "피아노" },
        { VocabularyCards[52].coded, "주머니" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(hangul::decodeJamo(c.coded), c.hangul);
}

TEST(ContentTables, EveryCodedWordIsWholeSyllablesThatEncodeBack)
{
    for (const NamedItem& item : lesson1Items()) {
        SCOPED_TRACE(item.row);
        const std::string& coded = item.coded;
        ASSERT_EQ(coded.size() % 2, 0u); // initial and vowel, no final
        std::string hangul;
        ASSERT_NO_THROW(hangul = hangul::decodeJamo(coded));
        EXPECT_EQ(hangul.size(), coded.size() / 2 * 3); // one syllable per byte pair
        EXPECT_EQ(hangul::encodeJamo(hangul), coded);
        // What is shown and recorded as the item's text is what is drawn.
        EXPECT_EQ(item.hangul, hangul);
    }
}

// The walk gives each item once, on a sheet of the lesson, with what its
// table's pages show of it: a meaning beside every word and a recording
// for everything said. A syllable's recording is named for the syllable
// ("Sounds\\reo.wav" says 러, "Sounds\\a.wav" the vowel alone), so a row
// that pairs a syllable with another's recording fails here.
TEST(ContentTables, TheWalkGivesEachItemOfTheLessonOnceWithWhatItsPageShows)
{
    std::set<std::string> rows;
    std::map<Lesson1Table, int> perTable;
    for (const NamedItem& item : lesson1Items()) {
        SCOPED_TRACE(item.row);
        EXPECT_TRUE(rows.insert(item.row).second) << "twice";
        ++perTable[item.table];
        EXPECT_TRUE(std::any_of(Lesson1Sheets.begin(), Lesson1Sheets.end(), [&](const Sheet& s) {
            return item.sheet == s.name;
        })) << item.sheet;
        const bool word = item.table == Lesson1Table::WordPages
            || item.table == Lesson1Table::SimilarWords || item.table == Lesson1Table::Cards;
        EXPECT_EQ(!item.meaning.empty(), word);
        EXPECT_EQ(item.recording.empty(), item.table == Lesson1Table::Names);
        if (item.table != Lesson1Table::Demonstrations && item.table != Lesson1Table::Quizzes
            && item.table != Lesson1Table::Charts)
            continue;
        ASSERT_TRUE(item.recording.starts_with("Sounds\\") && item.recording.ends_with(".wav"));
        const std::string stem = item.recording.substr(7, item.recording.size() - 11);
        const auto stems = findLetter(stem) ? SyllableStems { "q", stem } : splitSyllableStem(stem);
        ASSERT_TRUE(stems) << stem;
        EXPECT_EQ(syllableCode(stems->consonant, stems->vowel), item.coded);
    }
    for (const Lesson1Table table : { Lesson1Table::Demonstrations, Lesson1Table::Quizzes,
             Lesson1Table::Charts, Lesson1Table::WordPages, Lesson1Table::SimilarWords,
             Lesson1Table::Names, Lesson1Table::Cards })
        EXPECT_GT(perTable[table], 0) << int(table);
}

// A card's Hangul is its key in the practice record and what the page reads
// out to a screen reader; the recording was made from the coded form. A row
// whose Hangul strays from its coded word, or whose recording is another
// card's, would key or say the wrong word.
TEST(ContentTables, EachCardsHangulIsItsCodedWordAndWhatItsOwnRecordingSays)
{
    std::map<std::string, std::string> spoken;
    for (const Asset& asset : assetManifest())
        if (asset.kind == AssetKind::Speech)
            spoken.emplace(asset.path, asset.hangul);
    std::set<std::string> recordings;
    for (const Item& card : VocabularyCards) {
        EXPECT_EQ(hangul::decodeJamo(card.coded), card.hangul);
        EXPECT_EQ(spoken[card.recording], card.hangul) << card.recording;
        EXPECT_TRUE(recordings.insert(card.recording).second) << card.recording << " twice";
    }
}

TEST(ContentTables, WordCaptionsExpandTheirBlanks)
{
    const WordEntry& surround = WordPages[0].columns[1].entries[1]; // 5I+1A+1I
    EXPECT_EQ(wordCaption(surround), "\u3000\u3000\u3000\u3000\u3000 \u3000囲んで");
    const WordEntry& tour = WordPages[2].columns[0].entries[7]; // 13A
    EXPECT_EQ(wordCaption(tour), std::string(13, ' ') + "tour");
    // The two samples above fix the exact result; for the rest it is enough that their blanks can
    // be expanded without an exception.
    for (const WordPage& page : WordPages)
        for (const WordColumn& column : page.columns)
            for (const WordEntry& w : column.entries)
                EXPECT_NO_THROW(wordCaption(w)) << w.button;
}

TEST(ContentTables, QuizAnswersNameTheirSyllable)
{
    const ListeningQuiz& alveolar = ListeningQuizzes[2];
    ASSERT_EQ(alveolar.answers.size(), 32u);
    EXPECT_STREQ(alveolar.answers[27].button.name, "BitBtn52");
    EXPECT_STREQ(alveolar.answers[27].button.picture, "Images\\reo.bmp");
    EXPECT_STREQ(alveolar.answers[27].item.recording, "Sounds\\reo.wav");
    EXPECT_STREQ(ListeningQuizzes[1].answers[20].item.recording, "Sounds\\pe.wav");
    EXPECT_STREQ(ListeningQuizzes[3].answers[20].button.name, "BitBtn77");
    EXPECT_EQ(ListeningQuizzes[4].answers.size(), 24u);
    // The vowel quiz plays the vowels alone.
    EXPECT_STREQ(ListeningQuizzes[0].answers[0].item.recording, "Sounds\\a.wav");
}

// A syllable grid is a table: one consonant a row, one vowel a column, as the
// chart and the recordings have them.
TEST(ContentTables, SyllableGridsPutAConsonantInARowAndAVowelInAColumn)
{
    for (std::size_t q = 1; q < ListeningQuizzes.size(); ++q) {
        const auto& answers = ListeningQuizzes[q].answers;
        for (const QuizAnswer& a : answers)
            for (const QuizAnswer& b : answers) {
                const std::u32string sa = hangul::codePoints(a.item.hangul);
                const std::u32string sb = hangul::codePoints(b.item.hangul);
                ASSERT_TRUE(sa.size() == 1 && sb.size() == 1)
                    << a.item.hangul << " " << b.item.hangul;
                const hangul::SyllableParts pa = hangul::partsOf(sa[0]),
                                            pb = hangul::partsOf(sb[0]);
                EXPECT_EQ(pa.initial == pb.initial, a.button.box.top == b.button.box.top)
                    << a.button.name << " " << b.button.name;
                EXPECT_EQ(pa.vowel == pb.vowel, a.button.box.left == b.button.box.left)
                    << a.button.name << " " << b.button.name;
            }
    }
}

TEST(ContentTables, ChartCellsAndRecordings)
{
    const Chart& second = Lesson1Charts[1].chart;
    const ChartSyllable c = chartCell(second, second.rows[2], 2);
    EXPECT_EQ(c.coded, "\xAA\xB4");
    EXPECT_EQ(c.hangul, "처");
    EXPECT_EQ(c.recording, "Sounds\\ceo.wav");
    // The silent consonant's row plays the vowels alone.
    EXPECT_EQ(chartCell(second, second.rows[0], 0).recording, "Sounds\\a.wav");
    EXPECT_EQ(chartCell(second, second.rows[6], 7).recording, "Sounds\\hi.wav");
    // A row read and reported as its consonant is the letter its cells start with.
    for (const ChartPage& page : Lesson1Charts)
        for (const ChartRow& row : page.chart.rows)
            EXPECT_EQ(hangul::decodeJamo(std::string(1, row.leadCode)), row.consonant)
                << row.button.name;
}

// Both lessons' charts: each row falls in a block that has a paint box, its
// button before the box, and every cell (16 pixels a side), its button and
// the column heads inside the box, clear of the cells beside them.
TEST(ContentTables, ChartCellsLieInsideTheirBlocksBox)
{
    std::vector<std::pair<std::string, const Chart*>> charts;
    for (const ChartPage& page : Lesson1Charts)
        charts.emplace_back(page.sheet, &page.chart);
    for (const auto& page : lesson2Pages<Chart>())
        charts.emplace_back(page.about->tableName, &page.table);
    constexpr int Cell = 16;
    const auto inside = [](const Box& box, int left, int top, int width, int height) {
        return left >= 0 && top >= 0 && left + width <= box.width && top + height <= box.height;
    };
    for (const auto& [name, chart] : charts) {
        SCOPED_TRACE(name);
        const std::size_t perBlock = std::size_t(chart->rowsPerBlock);
        EXPECT_GT(chart->rows.size(), (chart->boxes.size() - 1) * perBlock);
        ASSERT_LE(chart->rows.size(), chart->boxes.size() * perBlock);
        for (std::size_t c = 1; c < chart->columns.size(); ++c)
            EXPECT_GE(chart->columns[c].drawX, chart->columns[c - 1].drawX + Cell) << c;
        for (std::size_t r = 0; r < chart->rows.size(); ++r) {
            const ChartRow& row = chart->rows[r];
            const Box& box = chart->boxes[r / perBlock].box;
            const Box& button = row.button.box;
            EXPECT_LE(button.left + button.width, box.left) << row.button.name;
            EXPECT_TRUE(button.top >= box.top && button.top + button.height <= box.top + box.height)
                << row.button.name;
            if (r % perBlock > 0) {
                EXPECT_GE(row.drawY, chart->rows[r - 1].drawY + Cell) << row.button.name;
            }
            for (std::size_t c = 0; c < chart->columns.size(); ++c) {
                const ChartSyllable cell = chartCell(*chart, row, c);
                const int x = chart->columns[c].drawX;
                EXPECT_EQ(hangul::codedWidth(cell.coded), Cell) << cell.hangul;
                EXPECT_TRUE(inside(box, x, row.drawY, Cell, Cell)) << cell.hangul;
                if (const ChartCellButtons* buttons = chart->cellButtons) {
                    const Box& o = buttons->offset;
                    EXPECT_TRUE(inside(box, x + o.left, row.drawY + o.top, o.width, o.height))
                        << cell.hangul;
                    EXPECT_TRUE(o.left <= 0 && o.top <= 0 && o.left + o.width >= Cell
                        && o.top + o.height >= Cell)
                        << cell.hangul << ": its button leaves part of it uncovered";
                    if (c > 0) {
                        EXPECT_LE(o.width, x - chart->columns[c - 1].drawX) << cell.hangul;
                    }
                    if (r % perBlock > 0) {
                        EXPECT_LE(o.height, row.drawY - chart->rows[r - 1].drawY) << cell.hangul;
                    }
                }
            }
        }
        if (const ChartHeads* heads = chart->heads) {
            EXPECT_LE(heads->offset.top + heads->offset.height, 0) << "the heads cover the box";
        }
    }
}

TEST(ContentTables, EveryPictureControlIsListedOnce)
{
    std::map<std::string, int> seen;
    int pictures = 0;
    for (const FramePicture& f : lessonPictures()) {
        // A null picture ends the test here; the next test builds strings from these pointers.
        ASSERT_NE(f.button.picture, nullptr) << f.button.name;
        ++seen[f.button.name];
        // The comparison counts as 1 or 0, so this adds up the controls of kind Picture.
        pictures += f.button.kind == Kind::Picture;
    }
    // With each name seen once, the list has exactly 160 entries, 29 of them of kind Picture.
    // Adding or removing a control means changing these numbers.
    EXPECT_EQ(seen.size(), 160u);
    for (const auto& [name, times] : seen)
        EXPECT_EQ(times, 1) << name;
    EXPECT_EQ(pictures, 29);
    EXPECT_EQ(seen.count("BitBtn1"), 1u);
    EXPECT_EQ(seen.count("BitBtn131"), 1u);
}

// Each control shows the picture of what its row is about.
TEST(ContentTables, PicturesAgreeWithTheirRows)
{
    std::map<std::string, std::string> shown;
    for (const FramePicture& f : lessonPictures())
        shown[f.button.name] = f.button.picture;
    auto expectShown = [&](const std::string& control, const std::string& path) {
        EXPECT_EQ(shown[control], path) << control;
    };
    for (const DemonstrationPage& page : DemonstrationPages)
        for (const Demonstration& d : page.buttons)
            expectShown(d.letter.name, picturePath(d.stem));
    for (const ListeningQuiz& quiz : ListeningQuizzes)
        for (const QuizAnswer& answer : quiz.answers) {
            // An answer's picture is of its own syllable.
            const std::string control
                = answer.picture.name ? answer.picture.name : answer.button.name;
            const Asset* picture = findAsset(shown[control]);
            ASSERT_TRUE(picture) << control;
            EXPECT_EQ(picture->hangul, answer.item.hangul) << control;
        }
    for (const ChartPage& page : Lesson1Charts)
        for (const ChartRow& row : page.chart.rows)
            expectShown(row.button.name, row.button.picture);
    expectShown(CardsPage.speaker.name, SpeakerPicture);
}

// 第１課's pages stand on the sheets their rows name, each a sheet of the
// lesson, no two pages of a family on one.
TEST(ContentTables, FirstLessonsPagesStandOnTheSheetsTheirRowsName)
{
    std::set<std::string> lesson1;
    for (const Sheet& sheet : Lesson1Sheets)
        lesson1.insert(sheet.name);
    const auto check = [&](const auto& pages, std::size_t count) {
        std::set<std::string> sheets;
        for (const auto& page : pages) {
            EXPECT_TRUE(lesson1.count(page.sheet)) << page.sheet;
            EXPECT_TRUE(sheets.insert(page.sheet).second) << page.sheet;
            EXPECT_EQ(page.about, nullptr);
        }
        EXPECT_EQ(pages.size(), count);
    };
    check(lesson1Pages(DemonstrationPages), DemonstrationPages.size());
    check(lesson1Pages(ListeningQuizzes), ListeningQuizzes.size());
    check(lesson1Pages(WordPages), WordPages.size());
    check(lesson1Pages(Lesson1Charts), Lesson1Charts.size());
    check(lesson1Pages(VocabularyDeck), 1);
    check(lesson1Pages(NamesExercise), 1);
    check(lesson1Pages(SimilarWordsExercise), 1);
    EXPECT_STREQ(lesson1Pages(Lesson1Charts)[1].sheet, Lesson1Charts[1].sheet);
    EXPECT_EQ(&lesson1Pages(Lesson1Charts)[1].table, &Lesson1Charts[1].chart);
}

// A quiz's key stays with what it asks: one per quiz, a lesson and a word of
// lower-case letters, and the page's caption beside it; the keys records
// stored before are each mapped from one quiz.
TEST(ContentTables, QuizKeysNameWhatTheQuizAsks)
{
    const std::vector<QuizPage> pages = quizPages();
    EXPECT_EQ(pages.size(), ListeningQuizzes.size() + 3);
    std::set<std::string> keys, former;
    for (const QuizPage& page : pages) {
        EXPECT_TRUE(keys.insert(page.key).second) << page.key;
        EXPECT_TRUE(former.insert(page.formerKey).second) << page.formerKey;
        const auto dot = page.key.find('.');
        ASSERT_NE(dot, std::string::npos) << page.key;
        const std::string lesson = page.key.substr(0, dot);
        EXPECT_TRUE(lesson == "lesson1" || lesson == "lesson2") << page.key;
        EXPECT_EQ(page.formerKey.rfind(lesson + ".", 0), 0u) << page.formerKey;
        const std::string word = page.key.substr(dot + 1);
        EXPECT_FALSE(word.empty());
        EXPECT_TRUE(
            std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            << page.key << ": no control name";
        EXPECT_FALSE(page.caption.empty()) << page.key;
        EXPECT_NE(page.key, page.formerKey);
    }
    EXPECT_EQ(pages[1].key, "lesson1.lips");
    EXPECT_EQ(pages[1].caption, "唇音");
    EXPECT_EQ(pages[1].formerKey, "lesson1.TabSheet3");
}
