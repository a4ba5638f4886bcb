// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "hangul/jamounicode.h"
#include "lesson/content/lesson2/assets.h"
#include "lesson/content/lesson2/chart.h"
#include "lesson/content/lesson2/finals.h"
#include "lesson/content/lesson2/letters.h"
#include "lesson/content/lesson2/pageitems.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lesson2/quizzes.h"
#include "lesson/content/lesson2/words.h"
#include "lesson/content/lessonsheets.h"
#include "lesson/content/manifest.h"
#include "pronounce/pronounce.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

using namespace lesson::content;
using namespace lesson::content::lesson2;

namespace {

// The syllable's letters as compatibility jamo: "닭" -> {"ㄷ", "ㅏ", "ㄺ"};
// the final is empty for an open syllable.
struct Letters
{
    std::string initial, vowel, final;
};
Letters lettersOf(const std::string& syllable)
{
    const std::string coded = hangul::encodeJamo(syllable);
    auto jamo = [&](std::size_t k) {
        return k < coded.size() ? hangul::decodeJamo(coded.substr(k, 1)) : std::string();
    };
    return { jamo(0), jamo(1), jamo(2) };
}

// The last syllable of a UTF-8 Hangul text.
std::string lastSyllable(const std::string& text)
{
    return text.substr(text.size() - 3);
}

} // namespace

// Each coded form is the one the font draws for the row's Unicode text, and
// a said form is written in a row only where it overrides the engine's.
TEST(Lesson2Content, EveryCodedFormDecodesToItsRow)
{
    forEachItem([&](const std::string& row, const Item& item) {
        SCOPED_TRACE(row + ": " + item.hangul);
        EXPECT_EQ(hangul::decodeJamo(item.coded), item.hangul);
        EXPECT_EQ(hangul::decodeJamo(item.saidCoded), item.said);
        if (*item.said) {
            EXPECT_NE(item.said, pronounce::saidForm(item.hangul)) << "no override";
        }
    });
}

// Every said form of both lessons is the engine's, but for the overrides the
// tables give with their reasons: what a page shows in brackets (drawn and
// read), and what each recording is made from. 第１課 shows no said form, so
// each of its recordings speaks what its page writes, which must be the
// engine's said form too.
TEST(Lesson2Content, EverySaidFormShownOrRecordedIsTheEngines)
{
    const std::map<std::string, std::string> overrides
        = { { "왜", "웨" }, { "외", "웨" }, { "쟈", "자" }, { "죠", "조" }, { "쥬", "주" },
              { "챠", "차" }, { "쵸", "초" }, { "츄", "추" } };
    forEachItem([&](const std::string& row, const Item& item) {
        SCOPED_TRACE(row + ": " + item.hangul);
        const auto o = overrides.find(item.hangul);
        const std::string said
            = o != overrides.end() ? o->second : pronounce::saidForm(item.hangul);
        EXPECT_EQ(saidForm(item), said);
        EXPECT_EQ(hangul::decodeJamo(saidCoded(item)), said);
        EXPECT_EQ(saidDiffers(item), said != item.hangul);
        const Asset* recording = findAsset(item.recording);
        ASSERT_NE(recording, nullptr);
        EXPECT_EQ(recording->hangul, said);
    });
    int lesson1 = 0;
    for (const Asset& a : assetManifest()) {
        if (a.kind != AssetKind::Speech || a.path.starts_with("Sounds\\l2_"))
            continue;
        ++lesson1;
        EXPECT_EQ(pronounce::saidForm(a.hangul), a.hangul) << a.path;
    }
    EXPECT_GT(lesson1, 100);
    // Said forms of words the pages teach by them.
    EXPECT_EQ(saidForm(StreetCards[8]), "정뉴장");
    EXPECT_EQ(saidForm(StreetCards[20]), "비빔빱");
    EXPECT_EQ(saidForm(WordLists[2].words[18]), "마시써요");
}

// Hex written by hand, from the jamo code's tables, for a few rows.
TEST(Lesson2Content, CodedFormsOfKnownRows)
{
    const struct
    {
        const Item& item;
        const char* coded;
        const char* saidCoded;
    } cases[] = {
        { ConsonantQuiz.answerOf(2).item, "\x60\xB0", "" }, // 까
        { YVowelQuiz.answerOf(0).item, "\xA7\xB2", "" }, // 야
        { SoundChanges[1].examples[0], "\x5F\xBD\xC5\xA2\xBD\xCC",
            "\x5F\xBD\xD9\xA2\xBD\xCC" }, // 국물 [궁물]
        { DoubleFinalWords[3], "\x7D\xB0\xCD", "\x7D\xB0\xC5" }, // 닭 [닥]
        { DiphthongPage.rows->examples[1], "\xAE\xC3\xA2\xB0\xD9",
            "\xAE\xC4\xA2\xB0\xD9" }, // 희망 [히망]
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.hangul);
        EXPECT_EQ(std::string(c.item.coded), c.coded);
        EXPECT_EQ(saidDiffers(c.item) ? saidCoded(c.item) : std::string(), c.saidCoded);
    }
}

// The walk that the asset list and the study items stand on: every page
// shows items, each named once and under its page's table (the
// finals' parts under names of their own), so that no table is left out,
// walked twice or taken for another page's.
TEST(Lesson2Content, TheWalkNamesEveryPagesItemsOnceUnderItsTable)
{
    std::set<std::string> rows;
    for (const Page& page : Pages) {
        SCOPED_TRACE(page.caption);
        int shown = 0;
        forEachItem(page, [&](const std::string& row, const Item& item) {
            ++shown;
            EXPECT_TRUE(rows.insert(row).second) << row << " twice";
            const bool underItsTable = page.family == Family::Finals
                || row.starts_with(std::string(page.tableName) + " ");
            EXPECT_TRUE(underItsTable) << row;
            ASSERT_NE(item.hangul, nullptr) << row;
            // The Hangul shown and recorded is the word the font draws.
            EXPECT_EQ(hangul::decodeJamo(item.coded), item.hangul) << row;
        });
        EXPECT_GT(shown, 0);
    }
}

// Words carry a meaning; recordings are named in Latin letters, so that
// the program's file lookup and every file system take them.
TEST(Lesson2Content, WordsHaveMeaningsAndRecordingsHaveFileNames)
{
    const std::regex recording(R"(Sounds\\l2_[a-z]+\.wav)");
    forEachItem([&](const std::string& row, const Item& item) {
        SCOPED_TRACE(row + ": " + item.hangul);
        EXPECT_TRUE(std::regex_match(item.recording, recording)) << item.recording;
    });
    for (const WordPage& list : WordLists)
        for (const Item& w : list.words)
            EXPECT_STRNE(w.meaning, "") << w.hangul;
    for (const Item& card : StreetCards)
        EXPECT_STRNE(card.meaning, "") << card.hangul;
}

TEST(Lesson2Content, QuizQuestionsCountThroughTheirGroups)
{
    EXPECT_EQ(YVowelQuiz.questionCount(), 8);
    EXPECT_EQ(ConsonantQuiz.questionCount(), 14);
    EXPECT_EQ(FinalQuiz.questionCount(), 14);
    const struct
    {
        int k;
        const char* answer;
        int groupSize;
    } cases[] = { { 0, "가", 3 }, { 2, "까", 3 }, { 3, "다", 3 }, { 11, "짜", 3 }, { 12, "사", 2 },
        { 13, "싸", 2 } };
    for (const auto& c : cases) {
        EXPECT_STREQ(ConsonantQuiz.answerOf(c.k).item.hangul, c.answer) << c.k;
        EXPECT_EQ(ConsonantQuiz.groupOf(c.k).size(), c.groupSize) << c.k;
    }
    EXPECT_THROW(ConsonantQuiz.answerOf(14), std::out_of_range);
    EXPECT_THROW(ConsonantQuiz.groupOf(-1), std::out_of_range);
}

// A quiz group differs in one letter only, in the same place: the sound the
// learner is asked to tell apart.
TEST(Lesson2Content, QuizGroupsDifferInOneLetter)
{
    for (const auto& page : lesson2Pages<ListeningQuiz>())
        for (const ChoiceGroup& g : page.table.groups) {
            const Letters first = lettersOf(g.choices[0].item.hangul);
            for (int i = 1; i < g.size(); ++i) {
                const Letters other = lettersOf(g.choices[std::size_t(i)].item.hangul);
                SCOPED_TRACE(g.choices[std::size_t(i)].item.hangul);
                EXPECT_EQ((first.initial != other.initial) + (first.vowel != other.vowel)
                        + (first.final != other.final),
                    1);
            }
        }
}

TEST(Lesson2Content, ChartCellsAreTheirRowAndColumn)
{
    for (const auto& page : lesson2Pages<Chart>())
        for (const Chart& chart = page.table; const ChartRow& row : chart.rows) {
            ASSERT_EQ(row.cells.size(), chart.columns.size()) << row.consonant;
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                const Letters cell = lettersOf(row.cells[c].hangul);
                EXPECT_EQ(cell.initial, row.consonant) << row.cells[c].hangul;
                EXPECT_EQ(cell.vowel, chart.columns[c].vowel) << row.cells[c].hangul;
                EXPECT_EQ(cell.final, "") << row.cells[c].hangul;
            }
        }
    EXPECT_EQ(TenseChart.rows.size() * TenseChart.columns.size(), 40u);
    EXPECT_EQ(YVowelChart.rows.size() * YVowelChart.columns.size(), 56u);
}

// A final is said as the sound of its group: the written last syllable ends
// in one of the group's letters, the said one in the group's sound.
TEST(Lesson2Content, FinalsAreSaidAsTheirSound)
{
    for (const FinalSound& f : FinalSounds) {
        EXPECT_EQ(lettersOf(f.syllable.hangul).final, f.letter);
        EXPECT_EQ(f.syllable.coded[2], f.letterCode) << f.letter;
        EXPECT_EQ(hangul::decodeJamo(std::string(1, f.letterCode)), f.letter);
    }
    for (const FinalGroup& g : FinalGroups) {
        EXPECT_EQ(hangul::decodeJamo(g.lettersCoded), g.letters);
        for (const Item& w : g.words) {
            SCOPED_TRACE(w.hangul);
            const std::string written = lettersOf(lastSyllable(w.hangul)).final;
            EXPECT_NE(std::string(g.letters).find(written), std::string::npos);
            EXPECT_EQ(lettersOf(lastSyllable(std::string(w.spoken()))).final, g.sound);
        }
    }
    for (const Item& w : DoubleFinalWords)
        EXPECT_EQ(hangul::encodeJamo(lettersOf(std::string(w.hangul).substr(0, 3)).final).size(),
            1u)
            << w.hangul; // a double final is one byte of the code
}

// ㅙ ㅚ ㅞ are said alike today, so their recordings speak the same text;
// ㅢ keeps its own.
TEST(Lesson2Content, WaeOeAndWeAreSaidAlike)
{
    std::map<std::string, std::string> spoken;
    for (const Demonstration& d : DiphthongPage.buttons)
        spoken[d.stem] = d.sound.spoken();
    EXPECT_EQ(spoken["wae"], "웨");
    EXPECT_EQ(spoken["oe"], "웨");
    EXPECT_EQ(spoken["we"], "웨");
    EXPECT_EQ(spoken["ui"], "의");
}

// Every page shows a table of its family's kind, each table once and under a
// name of its own.
TEST(Lesson2Content, EveryPageNamesATableOfItsFamily)
{
    const std::map<Family, std::size_t> kinds = { { Family::Demonstration, 1 }, { Family::Quiz, 2 },
        { Family::Words, 3 }, { Family::Chart, 4 }, { Family::Finals, 5 },
        { Family::SoundChanges, 6 }, { Family::Cards, 7 } };
    std::set<std::string> names;
    std::set<const void*> tables;
    for (const Page& p : Pages) {
        SCOPED_TRACE(p.caption);
        EXPECT_STRNE(p.caption, "");
        EXPECT_STRNE(p.steps, "");
        const auto kind = kinds.find(p.family);
        EXPECT_EQ(p.table.index(), kind == kinds.end() ? 0 : kind->second);
        EXPECT_EQ(p.tableName == nullptr, p.table.index() == 0);
        if (p.table.index() == 0)
            continue;
        EXPECT_TRUE(names.insert(p.tableName).second);
        const void* table = std::visit(
            [](auto t) -> const void* {
                if constexpr (std::is_pointer_v<decltype(t)>)
                    return t;
                return nullptr;
            },
            p.table);
        EXPECT_TRUE(tables.insert(table).second);
    }
    // Every word list has its page.
    EXPECT_EQ(lesson2Pages<WordPage>().size(), WordLists.size());
}

// Each of 第２課's pages goes to the one family of its table, on the sheet of
// its place in the lesson and with its own row.
TEST(Lesson2Content, EachPageGoesToItsFamilyOnItsOwnSheet)
{
    std::map<std::string, const Page*> given;
    const auto collect = [&]<typename T>(std::type_identity<T>) {
        for (const SheetPage<T>& page : lesson2Pages<T>()) {
            EXPECT_TRUE(given.emplace(page.sheet, page.about).second) << page.sheet;
            EXPECT_EQ(std::get<const T*>(page.about->table), &page.table) << page.sheet;
        }
    };
    collect(std::type_identity<DemonstrationPage> {});
    collect(std::type_identity<ListeningQuiz> {});
    collect(std::type_identity<WordPage> {});
    collect(std::type_identity<Chart> {});
    collect(std::type_identity<FinalTables> {});
    collect(std::type_identity<SoundChangeList> {});
    collect(std::type_identity<CardDeck> {});
    const std::vector<Sheet> sheets = lesson2Sheets();
    ASSERT_EQ(given.size(), Pages.size());
    for (std::size_t i = 0; i < Pages.size(); ++i)
        EXPECT_EQ(given[sheets[i].name], &Pages[i]) << sheets[i].name;
}

// A quiz's controls are named after it, and no two controls of the quizzes
// share a name.
TEST(Lesson2Content, QuizControlNamesStartWithTheirQuizAndDiffer)
{
    std::set<std::string> seen;
    for (const auto& page : lesson2Pages<ListeningQuiz>()) {
        const ListeningQuiz& quiz = page.table;
        for (const char* control :
            { quiz.question.name, quiz.answerSlots[0].button.name, quiz.answerSlots[1].button.name,
                quiz.answerSlots[2].button.name, quiz.verdict.name, quiz.comparison.right.name,
                quiz.comparison.playChosen.name, quiz.comparison.playRight.name }) {
            SCOPED_TRACE(control);
            EXPECT_TRUE(std::string_view(control).starts_with(quiz.controls));
            EXPECT_TRUE(seen.insert(control).second);
        }
    }
}

// A letter page's buttons and pictures are named in its rows, so a name
// copied from another row would make two controls of one name: each starts
// with its page's name and none repeats.
TEST(Lesson2Content, LetterControlNamesStartWithTheirPageAndDiffer)
{
    std::set<std::string> seen;
    for (const auto& sheetPage : lesson2Pages<DemonstrationPage>()) {
        const DemonstrationPage& page = sheetPage.table;
        std::vector<const char*> names { page.stage.name };
        for (const Demonstration& d : page.buttons) {
            names.push_back(d.button.name);
            names.push_back(d.letter.name);
        }
        for (const char* control : names) {
            SCOPED_TRACE(control);
            EXPECT_TRUE(std::string_view(control).starts_with(page.name));
            EXPECT_TRUE(seen.insert(control).second);
        }
    }
}

// The pages' control names start with their table's prefix, so no prefix may
// begin another: Chart1 and Chart10 would name the same row twice.
TEST(Lesson2Content, NoPagePrefixBeginsAnother)
{
    std::vector<std::string> prefixes;
    for (const auto& t : lesson2Pages<DemonstrationPage>())
        prefixes.push_back(t.table.name);
    for (const auto& t : lesson2Pages<ListeningQuiz>())
        prefixes.push_back(t.table.controls);
    for (const auto& t : lesson2Pages<WordPage>())
        prefixes.push_back(t.table.controls);
    for (const auto& t : lesson2Pages<Chart>())
        prefixes.push_back(t.table.controls);
    for (std::size_t i = 0; i < prefixes.size(); ++i)
        for (std::size_t j = 0; j < prefixes.size(); ++j)
            EXPECT_TRUE(i == j || !prefixes[j].starts_with(prefixes[i]))
                << prefixes[i] << " " << prefixes[j];
}

// Every picture and recording the tables name is in the manifest, speaking
// the item's said form.
TEST(Lesson2Content, TheManifestHoldsEveryAssetTheTablesName)
{
    forEachItem([&](const std::string& row, const Item& item) {
        SCOPED_TRACE(row + ": " + item.hangul);
        const Asset* a = findAsset(item.recording);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->kind, AssetKind::Speech);
        EXPECT_EQ(a->hangul, item.spoken());
    });
    for (const PictureName& p : allPictures()) {
        SCOPED_TRACE(p.path);
        const Asset* a = findAsset(p.path);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(isPicture(a->kind));
        EXPECT_EQ(a->hangul, p.hangul);
    }
    for (const NewLetter& l : NewLetters)
        for (int n = 1; n <= 7; ++n)
            EXPECT_NE(
                findAsset(std::string("Images\\") + l.stem + "_" + std::to_string(n) + ".bmp"),
                nullptr)
                << l.stem << " " << n;
    EXPECT_EQ(findAsset("Sounds\\l2_gukmul.wav")->hangul, "궁물");
}
