// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "hangul/jamounicode.h"
#include "lesson/content/assetnames.h"
#include "lesson/content/framepictures.h"
#include "lesson/content/letters.h"
#include "lesson/content/namesexercise.h"
#include "lesson/content/quizzes.h"
#include "lesson/content/similarwords.h"
#include "lesson/content/syllablechart.h"
#include "lesson/content/vocabularycards.h"
#include "lesson/content/wordpages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace lesson::content;

namespace {

// Every coded word of every page, named for the failure message.
std::vector<std::pair<std::string, std::string>> allCodedWords()
{
    std::vector<std::pair<std::string, std::string>> words;
    for (const WordPage& page : WordPages)
        for (const WordColumn& column : page.columns)
            for (const WordEntry& w : column.entries)
                words.emplace_back(w.button, w.coded);
    for (const NameEntry& n : Names)
        words.emplace_back(n.button.name, n.coded);
    for (const SimilarRow& row : SimilarRows)
        for (int i = 0; i < row.wordCount(); ++i)
            words.emplace_back(row.words[i].label.name, row.words[i].coded);
    for (std::size_t i = 0; i < VocabularyCards.size(); ++i)
        words.emplace_back("card " + std::to_string(i), VocabularyCards[i].coded);
    return words;
}

} // namespace

TEST(ContentTables, CodedWordsDecodeToTheHangulTheyStandFor)
{
    const struct
    {
        std::string coded;
        const char* hangul;
    } cases[] = {
        { WordPages[0].columns[0].entries[0].coded, "아이" }, // 子供
        { WordPages[0].columns[1].entries[1].coded, "에우어" }, // 囲んで
        { WordPages[1].columns[2].entries[2].coded, "부모" }, // 父母
        { WordPages[2].columns[0].entries[4].coded, "드러나" }, // 現れて
        { WordPages[4].columns[1].entries[8].coded, "후루하시" }, // 古橋
        { Names[0].coded, "아오모리" }, // 青森
        { Names[17].coded, "호리우치" }, // 堀内
        { SimilarRows[1].words[0].coded, "커피" }, // コーヒー
        { VocabularyCards[44].coded, "피아노" },
        { VocabularyCards[52].coded, "주머니" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(hangul::decodeJamo(c.coded), c.hangul);
}

TEST(ContentTables, EveryCodedWordIsWholeSyllablesThatEncodeBack)
{
    for (const auto& [name, coded] : allCodedWords()) {
        SCOPED_TRACE(name);
        ASSERT_EQ(coded.size() % 2, 0u); // initial and vowel, no final
        std::string hangul;
        ASSERT_NO_THROW(hangul = hangul::decodeJamo(coded));
        EXPECT_EQ(hangul.size(), coded.size() / 2 * 3); // one syllable per byte pair
        EXPECT_EQ(hangul::encodeJamo(hangul), coded);
    }
}

TEST(ContentTables, WordCaptionsExpandTheirBlanks)
{
    const WordEntry& surround = WordPages[0].columns[1].entries[1]; // 5I+1A+1I
    EXPECT_EQ(wordCaption(surround), "\u3000\u3000\u3000\u3000\u3000 \u3000囲んで");
    const WordEntry& tour = WordPages[2].columns[0].entries[7]; // 13A
    EXPECT_EQ(wordCaption(tour), std::string(13, ' ') + "tour");
    for (const WordPage& page : WordPages)
        for (const WordColumn& column : page.columns)
            for (const WordEntry& w : column.entries)
                EXPECT_NO_THROW(wordCaption(w)) << w.button;
}

TEST(ContentTables, SyllableQuizQuestionsNameTheirSyllable)
{
    const SyllableQuiz& alveolar = SyllableQuizzes[1];
    EXPECT_EQ(alveolar.questionCount(), 32);
    EXPECT_EQ(alveolar.recording(27), "Sounds\\reo.wav");
    EXPECT_EQ(alveolar.answerButton(27), "BitBtn52");
    EXPECT_EQ(alveolar.answerPicture(27), "Images\\reo.bmp");
    EXPECT_EQ(SyllableQuizzes[0].recording(20), "Sounds\\pe.wav");
    EXPECT_EQ(SyllableQuizzes[2].answerButton(20), "BitBtn77");
    EXPECT_EQ(SyllableQuizzes[3].questionCount(), 24);
}

TEST(ContentTables, ChartCellsAndRecordings)
{
    const ChartRow& c = ChartRows[9];
    EXPECT_EQ(chartCell(c, ChartColumns[2]), "\xAA\xB4");
    EXPECT_EQ(chartRecording(c, ChartColumns[2]), "Sounds\\ceo.wav");
    // The silent consonant's row plays the vowels alone.
    EXPECT_EQ(chartRecording(ChartRows[7], ChartColumns[0]), "Sounds\\a.wav");
    EXPECT_EQ(chartRecording(ChartRows[13], ChartColumns[7]), "Sounds\\hi.wav");
}

TEST(ContentTables, FramePicturesLoadInTheirOrder)
{
    int pictures = 0;
    for (const FramePicture& f : FramePictures)
        pictures += f.button ? 0 : 1;
    EXPECT_EQ(pictures, 29);
    EXPECT_STREQ(FramePictures[0].path, "Images\\a.bmp");
    // The first button follows the 19 picture controls of the first three rows.
    EXPECT_STREQ(FramePictures[19].control, "BitBtn1");
    EXPECT_STREQ(FramePictures[19].path, "Images\\mi.bmp");
    EXPECT_STREQ(FramePictures[133].control, "BitBtn131");
    EXPECT_STREQ(FramePictures[133].path, "Images\\speaker.bmp");
}

// The pictures loaded at creation are the ones the pages' own tables name for
// the same controls.
TEST(ContentTables, FramePicturesAgreeWithThePages)
{
    std::map<std::string, std::string> loaded;
    for (const FramePicture& f : FramePictures)
        loaded[f.control] = f.path;
    auto expectLoaded = [&](const std::string& control, const std::string& path) {
        EXPECT_EQ(loaded[control], path) << control;
    };
    for (const DemonstrationPage& page : DemonstrationPages)
        for (const Demonstration& d : page.buttons)
            expectLoaded(d.letterPicture, picturePath(d.stem));
    for (const VowelQuizQuestion& q : VowelQuiz)
        expectLoaded(q.picture, q.picturePath);
    for (const SyllableQuiz& quiz : SyllableQuizzes)
        for (int k = 0; k < quiz.questionCount(); ++k)
            expectLoaded(quiz.answerButton(k), quiz.answerPicture(k));
}
