// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/reviewcards.h"

#include "hangul/jamounicode.h"
#include "hangul/syllable.h"
#include "lesson/content/lesson2/finals.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lesson2/words.h"
#include "lesson/content/lessonsheets.h"
#include "lesson/content/manifest.h"
#include "lesson/content/vocabularycards.h"
#include "lesson/content/wordpages.h"
#include "pronounce/pronounce.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <set>

namespace app {
namespace {

// Goes through QString to get one element per code point, so callers can test size() == 1 for "a
// single character": 가 is three bytes of UTF-8 but one element here.
std::u32string characters(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toStdU32String();
}

std::string utf8(char32_t c)
{
    return QString::fromUcs4(&c, 1).toStdString();
}

// Initials in Unicode order: ㄱ0 ㄲ1 ㄴ2 ㄷ3 ㄸ4 ㄹ5 ㅁ6 ㅂ7 ㅃ8 ㅅ9 ㅆ10 ㅇ11 ㅈ12
// ㅉ13 ㅊ14 ㅋ15 ㅌ16 ㅍ17 ㅎ18; finals ㄴ4 ㅁ16 ㅇ21.
const std::array<std::initializer_list<int>, 5> InitialGroups { {
    { 0, 1, 15 },
    { 3, 4, 16 },
    { 7, 8, 17 },
    { 12, 13, 14 },
    { 9, 10 },
} };
// Vowels ㅓ4 ㅗ8, ㅕ6 ㅛ12, ㅜ13 ㅡ18.
const std::array<std::initializer_list<int>, 3> VowelGroups { { { 4, 8 }, { 6, 12 }, { 13, 18 } } };
const std::array<std::initializer_list<int>, 1> FinalGroups { { { 4, 16, 21 } } };

// Gives the whole group an index belongs to, the index itself included, or the index alone when no
// group holds it. With InitialGroups, 1 gives { 0, 1, 15 } and 2 gives { 2 }. The groups of a
// table share no index, so the first hit is the only one.
template <std::size_t N>
std::vector<int> mergedWith(int index, const std::array<std::initializer_list<int>, N>& groups)
{
    for (const auto& group : groups)
        if (std::find(group.begin(), group.end(), index) != group.end())
            return { group.begin(), group.end() };
    return { index };
}

// Speech recordings by their exact text, built on the first call and shared from then on.
// emplace() keeps the entry already there, so of two assets with the same text the earlier one in
// the manifest counts.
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

// A conversion failure becomes an empty string, which add() in wordFacts() skips, so one
// unreadable row does not stop the table from being built.
std::string decoded(const char* coded)
{
    try {
        return hangul::decodeJamo(coded);
    } catch (const hangul::ConversionError&) {
        return {};
    }
}

} // namespace

// An empty result means that there is no recording. Only the exact text matches.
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
    // Empty until a row with a meaning turns up.
    std::string meaning;
    // Empty when no table gives one; saidFormOf() then works it out from the spelling.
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

// Built on first use by walking the lessons' tables in a fixed order. Each field keeps the first
// value it gets, so moving one of the loops can change a word's meaning or page.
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
            // Creates the entry for a new word and finds it again for a known one. A later row
            // therefore only fills fields that are still empty, and the passes below can each add
            // a part.
            WordFacts& facts = byWord[word];
            if (facts.meaning.empty() && meaning)
                facts.meaning = meaning;
            if (facts.said.empty() && said)
                facts.said = said;
            if (facts.page.empty() && !page.empty())
                facts.page = page;
        };
        // A sheet without a caption gives an empty page, which add() ignores, leaving the field
        // open for a later row.
        const auto lesson1Page = [](std::string_view sheet) {
            const std::string caption = sheetCaption(sheet);
            return caption.empty() ? std::string() : "第１課「" + caption + "」";
        };
        // A word's page is the first it is met on in tab order: the word
        // pages come before the cards.
        for (const auto& page : content::WordPages)
            for (const auto& column : page.columns)
                for (const auto& entry : column.entries)
                    add(decoded(entry.coded), nullptr, nullptr, lesson1Page(page.page));
        for (const auto& card : content::VocabularyCards)
            add(decoded(card.coded), card.meaning, nullptr, lesson1Page(content::CardsPage.page));
        // The second walk over the same pages is there for the glosses: they reach only the words
        // to which the cards gave no meaning.
        for (const auto& page : content::WordPages)
            for (const auto& column : page.columns)
                for (const auto& entry : column.entries)
                    add(decoded(entry.coded), entry.gloss, nullptr, lesson1Page(page.page));
        const auto lesson2Page = [](lesson2::Family family, int n) {
            return std::string("第２課「") + lesson2::pageOf(family, n).caption + "」";
        };
        // A null hangul turns into an empty word, which add() drops.
        const auto addItem = [&](const lesson2::Item& item, const std::string& page) {
            add(item.hangul ? item.hangul : "", item.meaning, item.said, page);
        };
        // The index of a list is also the number of its page within the Words family.
        for (std::size_t n = 0; n < lesson2::WordLists.size(); ++n)
            for (const lesson2::Item& item : lesson2::WordLists[n].words)
                addItem(item, lesson2Page(lesson2::Family::Words, int(n)));
        for (const lesson2::Item& item : lesson2::StreetCards)
            addItem(item, lesson2Page(lesson2::Family::Cards, 0));
        // The three tables that follow are all credited to this one page.
        const std::string finals = lesson2Page(lesson2::Family::Finals, 0);
        for (const auto& sound : lesson2::FinalSounds)
            for (const lesson2::Item& item : sound.words)
                addItem(item, finals);
        for (const auto& group : lesson2::FinalGroups)
            for (const lesson2::Item& item : group.words)
                addItem(item, finals);
        for (const lesson2::Item& item : lesson2::DoubleFinalWords)
            addItem(item, finals);
        const std::string changes = lesson2Page(lesson2::Family::SoundChanges, 0);
        for (const auto& change : lesson2::SoundChanges)
            for (const lesson2::Item& item : change.examples)
                addItem(item, changes);
        return byWord;
    }();
    return table;
}

// Null for a word not in the tables. The pointer leads into the static table, which does not
// change once built, so it stays valid.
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

// The form given by a lesson table goes before the computed one. The result is empty both for text
// that is not Hangul and for a word said as it is spelt, so a caller may show any non-empty result
// as a difference.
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

// Makes a letter sayable: a consonant gets the vowel ㅏ, a vowel the silent initial ㅇ (11). ㄱ gives
// 가; ㅗ, U+3157, is vowel 8 and gives 오. A final cluster such as ㄳ is neither an initial nor a
// vowel and gives an empty string.
std::string syllableOfLetter(std::string_view letter)
{
    const std::u32string c = characters(letter);
    if (c.size() != 1)
        return {};
    // Compatibility jamo: consonants ㄱ U+3131 to ㅎ U+314E, vowels ㅏ U+314F to ㅣ U+3163.
    static constexpr std::u32string_view Initials = U"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
    // The string is in Unicode order of initials, so a position in it is the initial's index: ㄷ is
    // found at 3.
    if (const auto initial = Initials.find(c[0]); initial != std::u32string_view::npos)
        return utf8(hangul::syllableOf({ int(initial), 0, 0 }));
    if (c[0] >= 0x314F && c[0] <= 0x3163)
        return utf8(hangul::syllableOf({ 11, int(c[0] - 0x314F), 0 }));
    return {};
}

// Collects look-alikes in sound from nearest to farthest, cuts the list, fills it up to four from
// the recordings and sorts it. For 가 with no earlier mistake the groups give 가, 까 and 카; if 나 is
// recorded it is the nearest filler, and the result is 가 까 나 카.
std::vector<std::string> listeningChoices(std::string_view syllable, std::string_view lastChosen)
{
    const std::u32string c = characters(syllable);
    if (c.size() != 1 || !hangul::isSyllable(c[0]))
        return { std::string(syllable) };
    const hangul::SyllableParts asked = hangul::partsOf(c[0]);
    // ㅐ1 and ㅔ5: merged in Seoul, so neither is wrong for the other.
    const auto allowed = [&](const hangul::SyllableParts& parts) {
        const bool aeE
            = (asked.vowel == 1 && parts.vowel == 5) || (asked.vowel == 5 && parts.vowel == 1);
        return !(aeE && parts.initial == asked.initial && parts.final == asked.final);
    };
    std::vector<char32_t> order; // in the order of preference, each once
    // Every candidate built from the groups passes here, which keeps out duplicates and the ㅐ/ㅔ
    // twin of the asked syllable.
    const auto offer = [&](const hangul::SyllableParts& parts) {
        const char32_t s = hangul::syllableOf(parts);
        if (allowed(parts) && std::find(order.begin(), order.end(), s) == order.end())
            order.push_back(s);
    };
    // The syllable chosen wrongly last time becomes a second base, so its own neighbours are
    // offered too. It is left out if it is the asked syllable or its ㅐ/ㅔ twin.
    std::vector<hangul::SyllableParts> bases { asked };
    const std::u32string chosen = characters(lastChosen);
    if (chosen.size() == 1 && hangul::isSyllable(chosen[0]) && chosen[0] != c[0]
        && allowed(hangul::partsOf(chosen[0])))
        bases.push_back(hangul::partsOf(chosen[0]));
    // The bases go in first because resize() below cuts from the end.
    for (const auto& base : bases)
        offer(base);
    for (const auto& base : bases)
        for (int v : mergedWith(base.vowel, VowelGroups))
            offer({ base.initial, v, base.final });
    // The finals ㄴㅁㅇ are all ン to a Japanese ear: before the initials.
    for (const auto& base : bases)
        if (base.final != 0)
            for (int f : mergedWith(base.final, FinalGroups))
                offer({ base.initial, base.vowel, f });
    for (const auto& base : bases)
        for (int i : mergedWith(base.initial, InitialGroups))
            offer({ i, base.vowel, base.final });
    // Now both initial and vowel change: for 거 this adds 꼬 and 코, which the single changes above
    // did not reach.
    for (const auto& base : bases)
        for (int i : mergedWith(base.initial, InitialGroups))
            for (int v : mergedWith(base.vowel, VowelGroups))
                offer({ i, v, base.final });
    // Recorded syllables of the same vowel, nearest consonant first.
    std::vector<std::pair<int, char32_t>> fillers;
    for (const auto& [text, path] : recordings()) {
        const std::u32string r = characters(text);
        if (r.size() != 1 || !hangul::isSyllable(r[0]))
            continue;
        const hangul::SyllableParts parts = hangul::partsOf(r[0]);
        // Having the asked vowel, a filler can never be the ㅐ/ㅔ twin, so allowed() is not needed
        // for it.
        if (parts.vowel == asked.vowel && parts.final == asked.final)
            fillers.emplace_back(std::abs(parts.initial - asked.initial), r[0]);
    }
    // Sorts by distance, then by code point: for 다, both 나 and 따 are one step away, and 나 comes
    // first.
    std::sort(fillers.begin(), fillers.end());
    if (order.size() > MaxChoices)
        order.resize(MaxChoices);
    // Fillers only bring a short list up to four; with too few recordings it stays shorter.
    for (const auto& [distance, filler] : fillers) {
        if (order.size() >= 4)
            break;
        if (std::find(order.begin(), order.end(), filler) == order.end())
            order.push_back(filler);
    }
    // Until here the asked syllable stands first. Sorting by code point keeps its place from
    // giving the answer away.
    std::sort(order.begin(), order.end());
    std::vector<std::string> choices;
    for (char32_t s : order)
        choices.push_back(utf8(s));
    return choices;
}

} // namespace app
