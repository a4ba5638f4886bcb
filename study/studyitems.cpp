// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "study/studyitems.h"

#include "hangul/jamounicode.h"
#include "hangul/syllable.h"
#include "hangul/utf8.h"
#include "lesson/content/lesson2/chart.h"
#include "lesson/content/lesson2/finals.h"
#include "lesson/content/lesson2/letters.h"
#include "lesson/content/lesson2/pageitems.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lesson2/quizzes.h"
#include "lesson/content/lessonsheets.h"
#include "lesson/content/manifest.h"
#include "lesson/content/pageitems.h"
#include "lesson/content/syllablechart.h"
#include "pronounce/pronounce.h"
#include "strokes/strokes.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>
#include <set>

namespace study {
namespace {

bool isCompatibilityJamo(char32_t c)
{
    return c >= 0x3131 && c <= 0x318E;
}

const std::map<std::string, std::string>& recordings()
{
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> byText;
        for (const lesson::content::Asset& asset : lesson::content::assetManifest())
            if (asset.kind == lesson::content::AssetKind::Speech)
                byText.emplace(asset.hangul, asset.path);
        return byText;
    }();
    return table;
}

} // namespace

std::string recordingOf(std::string_view text)
{
    const auto found = recordings().find(std::string(text));
    return found == recordings().end() ? std::string() : found->second;
}

namespace {

// What the lessons' tables say of a word: its meaning, the said form a table
// gives, and the first page it is met on.
struct WordFacts
{
    std::string meaning;
    std::string said;
    std::string page;
};

std::string sheetCaption(std::string_view sheet)
{
    for (const lesson::content::Sheet& s : lesson::content::Lesson1Sheets)
        if (sheet == s.name)
            return s.caption;
    return {};
}

// What a page of 第２課's family is to a word on it. A word met on several
// pages is first a word to practise (the word lists, the cards), then an
// example (of the finals, of the sound changes); the letter, quiz and chart
// pages teach sounds. A family added later is a warning here until placed.
enum class WordRole { None, Practised, Example };

WordRole wordRole(lesson::content::lesson2::Family family)
{
    using lesson::content::lesson2::Family;
    switch (family) {
    case Family::Words:
    case Family::Cards:
        return WordRole::Practised;
    case Family::Finals:
    case Family::SoundChanges:
        return WordRole::Example;
    case Family::Demonstration:
    case Family::Quiz:
    case Family::Chart:
        return WordRole::None;
    }
    return WordRole::None;
}

const std::map<std::string, WordFacts>& wordFacts()
{
    static const std::map<std::string, WordFacts> table = [] {
        namespace content = lesson::content;
        namespace lesson2 = lesson::content::lesson2;
        std::map<std::string, WordFacts> byWord;
        // The first row of a word wins: the cards' meanings before the word
        // pages', which gloss some words by a hint of their spelling ("ｆ").
        const auto add = [&](const std::string& word, const char* meaning, const char* said,
                             const std::string& page) {
            if (word.empty())
                return;
            WordFacts& facts = byWord[word];
            if (facts.meaning.empty() && meaning)
                facts.meaning = meaning;
            if (facts.said.empty() && said)
                facts.said = said;
            if (facts.page.empty() && !page.empty())
                facts.page = page;
        };
        const auto lesson1Page = [](std::string_view sheet) {
            const std::string caption = sheetCaption(sheet);
            return caption.empty() ? std::string() : "第１課「" + caption + "」";
        };
        // A word's page is the first it is met on in tab order: the word
        // pages come before the cards.
        using content::Lesson1Table;
        const auto addPage = [&](const content::Lesson1Place& where, const content::Item& item) {
            add(item.hangul, nullptr, nullptr, lesson1Page(where.sheet));
        };
        const auto addMeaning = [&](const content::Lesson1Place& where, const content::Item& item) {
            add(item.hangul, item.meaning, nullptr, lesson1Page(where.sheet));
        };
        content::forEachItem(Lesson1Table::WordPages, addPage);
        content::forEachItem(Lesson1Table::Cards, addMeaning);
        content::forEachItem(Lesson1Table::WordPages, addMeaning);
        // 第２課's words, a syllable heard for its sound (a final's 각) none.
        for (const WordRole role : { WordRole::Practised, WordRole::Example })
            for (const lesson2::Page& page : lesson2::Pages) {
                if (wordRole(page.family) != role)
                    continue;
                const std::string caption = std::string("第２課「") + page.caption + "」";
                lesson2::forEachItem(
                    page, [&](const std::string&, const lesson::content::Item& item) {
                        if (*item.meaning)
                            add(item.hangul, item.meaning, item.said, caption);
                    });
            }
        return byWord;
    }();
    return table;
}

const WordFacts* factsOf(std::string_view text)
{
    const auto found = wordFacts().find(std::string(text));
    return found == wordFacts().end() ? nullptr : &found->second;
}

} // namespace

std::string meaningOf(std::string_view text)
{
    const WordFacts* facts = factsOf(text);
    return facts ? facts->meaning : std::string();
}

std::string saidFormOf(std::string_view text)
{
    const WordFacts* facts = factsOf(text);
    std::string said = facts && !facts->said.empty() ? facts->said : std::string();
    if (said.empty()) {
        try {
            said = pronounce::saidForm(text);
        } catch (const pronounce::NotHangul&) {
            return {};
        }
    }
    return said == text ? std::string() : said;
}

std::string pageOf(std::string_view text)
{
    const WordFacts* facts = factsOf(text);
    return facts ? facts->page : std::string();
}

std::string syllableOfLetter(std::string_view letter)
{
    const std::u32string c = hangul::codePoints(letter);
    if (c.size() != 1)
        return {};
    // Compatibility jamo: consonants ㄱ U+3131 to ㅎ U+314E, vowels ㅏ U+314F to ㅣ U+3163.
    static constexpr std::u32string_view Initials = U"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
    if (const auto initial = Initials.find(c[0]); initial != std::u32string_view::npos)
        return hangul::utf8Of(hangul::syllableOf({ int(initial), 0, 0 }));
    if (hangul::isVowelLetter(c[0]))
        return hangul::utf8Of(hangul::syllableOf({ 11, int(c[0] - hangul::FirstVowelLetter), 0 }));
    return {};
}

std::vector<std::string> recordedSyllables()
{
    std::vector<std::string> syllables;
    for (const auto& [text, path] : recordings()) {
        const std::u32string c = hangul::codePoints(text);
        if (c.size() == 1 && hangul::isSyllable(c[0]))
            syllables.push_back(text);
    }
    return syllables;
}

practice::Item practiceItem(std::string_view text)
{
    const std::u32string c = hangul::codePoints(text);
    practice::ItemKind kind = practice::ItemKind::Word;
    if (c.size() == 1 && isCompatibilityJamo(c[0]))
        kind = practice::ItemKind::Letter;
    else if (c.size() == 1 && hangul::isSyllable(c[0]))
        kind = practice::ItemKind::Syllable;
    return { kind, std::string(text) };
}

namespace {

void addItem(MapCells& map, const lesson::content::Item& item)
{
    map.cells.push_back({ item.hangul ? item.hangul : "", item.coded ? item.coded : "" });
}

// The cells of charts that share their columns, row after row.
MapCells chartMap(std::initializer_list<const lesson::content::Chart*> charts)
{
    MapCells map { int((*charts.begin())->columns.size()), {} };
    for (const lesson::content::Chart* chart : charts)
        for (const auto& row : chart->rows)
            for (auto& cell : lesson::content::chartCells(*chart, row))
                map.cells.push_back({ std::move(cell.hangul), std::move(cell.coded) });
    return map;
}

} // namespace

MapCells lesson1Chart()
{
    const auto& halves = lesson::content::Lesson1Charts;
    return chartMap({ &halves[0].chart, &halves[1].chart });
}

MapCells tenseChart()
{
    return chartMap({ &lesson::content::lesson2::TenseChart });
}

MapCells yVowelChart()
{
    return chartMap({ &lesson::content::lesson2::YVowelChart });
}

MapCells finalsMap()
{
    constexpr int Columns = 3;
    MapCells map { Columns, {} };
    std::set<std::string> placed;
    for (const auto& group : lesson::content::lesson2::FinalQuiz.groups) {
        for (int k = 0; k < Columns; ++k) {
            if (k < group.size()) {
                addItem(map, group.choices[std::size_t(k)].item);
                placed.insert(map.cells.back().text);
            } else {
                map.cells.emplace_back();
            }
        }
    }
    namespace l2 = lesson::content::lesson2;
    for (const auto& page : lesson::content::lesson2Pages<l2::FinalTables>())
        for (const l2::FinalSound& sound : page.table.sounds)
            if (!placed.count(sound.syllable.hangul))
                addItem(map, sound.syllable);
    while (map.cells.size() % Columns)
        map.cells.emplace_back();
    return map;
}

namespace {

// The first code point of text; 0 for none.
char32_t firstOf(std::string_view text)
{
    const std::u32string c = hangul::codePoints(text);
    return c.empty() ? 0 : c[0];
}

// A letter's recording: for a letter 第２課 adds, the sound its description
// plays (야 for ㅑ); for the others, the syllable it is heard in (가 for ㄱ).
std::string letterRecording(std::string_view letter)
{
    namespace l2 = lesson::content::lesson2;
    for (const l2::NewLetter& added : l2::NewLetters) {
        if (added.jamo != letter)
            continue;
        for (const auto& page : lesson::content::lesson2Pages<lesson::content::DemonstrationPage>())
            for (const lesson::content::Demonstration& shown : page.table.buttons)
                if (std::string_view(shown.stem) == added.stem)
                    return shown.sound.recording;
    }
    return recordingOf(syllableOfLetter(letter));
}

// The syllables' layouts as the 音節 list groups them.
struct SyllableGroup
{
    const char* name;
    int vowels; // 0 beside the initial, 1 below it, 2 both
    int finals; // 0 none, 1 one letter, 2 two
};
constexpr SyllableGroup SyllableGroups[] = {
    { "左右（가）", 0, 0 },
    { "上下（고）", 1, 0 },
    { "複合母音（과）", 2, 0 },
    { "パッチム・左右（각）", 0, 1 },
    { "パッチム・上下（곡）", 1, 1 },
    { "パッチム・複合母音（곽）", 2, 1 },
    { "二重パッチム（닭）", -1, 2 },
};

const SyllableGroup* groupOf(char32_t syllable)
{
    const hangul::SyllableParts parts = hangul::partsOf(syllable);
    // Vowels in Unicode order: ㅗ ㅛ ㅜ ㅠ ㅡ below, ㅘ ㅙ ㅚ ㅝ ㅞ ㅟ ㅢ both.
    static constexpr std::u32string_view Below = U"ㅗㅛㅜㅠㅡ", Both = U"ㅘㅙㅚㅝㅞㅟㅢ";
    const char32_t vowel = hangul::vowelLetter(parts.vowel);
    const int vowels = Both.find(vowel) != std::u32string_view::npos ? 2
        : Below.find(vowel) != std::u32string_view::npos             ? 1
                                                                     : 0;
    // Double finals in Unicode order: ㄳ ㄵ ㄶ ㄺ ㄻ ㄼ ㄽ ㄾ ㄿ ㅀ ㅄ.
    static constexpr int Doubles[] = { 3, 5, 6, 9, 10, 11, 12, 13, 14, 15, 18 };
    const int finals = parts.final == 0                                                       ? 0
        : std::find(std::begin(Doubles), std::end(Doubles), parts.final) != std::end(Doubles) ? 2
                                                                                              : 1;
    for (const SyllableGroup& g : SyllableGroups)
        if (g.finals == finals && (g.vowels == vowels || g.vowels < 0))
            return &g;
    return nullptr;
}

} // namespace

const std::vector<WritingChoice>& writingChoices()
{
    static const std::vector<WritingChoice> table = [] {
        std::vector<WritingChoice> all;
        for (const strokes::Letter& letter : strokes::letters()) {
            const std::string text = hangul::utf8Of(letter.jamo);
            all.push_back({ text, letterRecording(text), true, {} });
        }
        // The syllables in lesson order: the charts, then every syllable of
        // the words and cards the lessons say.
        std::vector<std::pair<char32_t, std::string>> syllables;
        std::set<char32_t> seen;
        const auto add = [&](char32_t c, std::string recording) {
            if (hangul::isSyllable(c) && seen.insert(c).second)
                syllables.emplace_back(c, std::move(recording));
        };
        const auto addChart = [&](const lesson::content::Chart& chart) {
            for (const auto& row : chart.rows)
                for (const auto& cell : lesson::content::chartCells(chart, row))
                    add(firstOf(cell.hangul), cell.recording);
        };
        using lesson::content::Lesson1Table;
        lesson::content::forEachItem(Lesson1Table::Charts,
            [&](const lesson::content::Lesson1Place&, const lesson::content::Item& cell) {
                add(firstOf(cell.hangul), cell.recording);
            });
        namespace l2 = lesson::content::lesson2;
        for (const auto& page : lesson::content::lesson2Pages<lesson::content::Chart>())
            addChart(page.table);
        // Words as written (a word is spoken as its said form: 닭 as 닥).
        const auto addWord = [&](const std::string& word) {
            for (const char32_t c : hangul::codePoints(word))
                add(c, recordingOf(hangul::utf8Of(c)));
        };
        for (const Lesson1Table table : { Lesson1Table::Cards, Lesson1Table::WordPages })
            lesson::content::forEachItem(table,
                [&](const lesson::content::Lesson1Place&, const lesson::content::Item& item) {
                    addWord(item.hangul);
                });
        for (const l2::Page& page : l2::Pages)
            if (wordRole(page.family) == WordRole::Practised)
                l2::forEachItem(page, [&](const std::string&, const lesson::content::Item& item) {
                    addWord(item.hangul);
                });
        // The letters of a double final that its said form drops: 값 [갑].
        for (const auto& page : lesson::content::lesson2Pages<l2::FinalTables>())
            for (const lesson::content::Item& item : page.table.doubleWords)
                addWord(item.hangul);
        for (const lesson::content::Asset& asset : lesson::content::assetManifest())
            if (asset.kind == lesson::content::AssetKind::Speech)
                addWord(asset.hangul);
        for (const SyllableGroup& group : SyllableGroups)
            for (const auto& [c, recording] : syllables)
                if (groupOf(c) == &group)
                    all.push_back({ hangul::utf8Of(c), recording, false, group.name });
        return all;
    }();
    return table;
}

std::string writingRecordingOf(std::string_view text)
{
    for (const WritingChoice& choice : writingChoices())
        if (choice.text == text)
            return choice.recording;
    return recordingOf(text);
}

} // namespace study
