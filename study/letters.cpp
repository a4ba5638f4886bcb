// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "study/letters.h"

#include "hangul/jamounicode.h"
#include "hangul/syllable.h"
#include "hangul/utf8.h"
#include "lesson/content/lesson2/finals.h"
#include "lesson/content/lesson2/letters.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lessonsheets.h"
#include "lesson/content/letters.h"

#include <array>
#include <map>

namespace study {

namespace {

namespace content = lesson::content;
namespace lesson2 = lesson::content::lesson2;

// Compatibility jamo in Unicode's order of initials, vowels and finals.
constexpr std::array<const char*, hangul::InitialCount> InitialJamo { "ㄱ", "ㄲ", "ㄴ", "ㄷ", "ㄸ",
    "ㄹ", "ㅁ", "ㅂ", "ㅃ", "ㅅ", "ㅆ", "ㅇ", "ㅈ", "ㅉ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ" };
constexpr std::array<const char*, hangul::VowelCount> VowelJamo { "ㅏ", "ㅐ", "ㅑ", "ㅒ", "ㅓ",
    "ㅔ", "ㅕ", "ㅖ", "ㅗ", "ㅘ", "ㅙ", "ㅚ", "ㅛ", "ㅜ", "ㅝ", "ㅞ", "ㅟ", "ㅠ", "ㅡ", "ㅢ",
    "ㅣ" };
constexpr std::array<const char*, hangul::FinalCount> FinalJamo { "", "ㄱ", "ㄲ", "ㄳ", "ㄴ", "ㄵ",
    "ㄶ", "ㄷ", "ㄹ", "ㄺ", "ㄻ", "ㄼ", "ㄽ", "ㄾ", "ㄿ", "ㅀ", "ㅁ", "ㅂ", "ㅄ", "ㅅ", "ㅆ", "ㅇ",
    "ㅈ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ" };

// The consonants' names, in the order of InitialJamo. A double final is
// named by its two letters: ㄺ 리을기역.
constexpr std::array<const char*, hangul::InitialCount> ConsonantNames { "기역", "쌍기역", "니은",
    "디귿", "쌍디귿", "리을", "미음", "비읍", "쌍비읍", "시옷", "쌍시옷", "이응", "지읒", "쌍지읒",
    "치읓", "키읔", "티읕", "피읖", "히읗" };

// The two letters of each double final, as initials (ㄳ: ㄱ and ㅅ).
struct FinalHalves
{
    int final;
    int left;
    int right;
};
constexpr std::array<FinalHalves, 11> DoubleFinals { {
    { 3, 0, 9 },
    { 5, 2, 12 },
    { 6, 2, 18 },
    { 9, 5, 0 },
    { 10, 5, 6 },
    { 11, 5, 7 },
    { 12, 5, 9 },
    { 13, 5, 16 },
    { 14, 5, 17 },
    { 15, 5, 18 },
    { 18, 7, 9 },
} };

const FinalHalves* doubleFinal(int final)
{
    for (const FinalHalves& d : DoubleFinals)
        if (d.final == final)
            return &d;
    return nullptr;
}

std::string syllableText(char32_t c)
{
    std::string text;
    hangul::appendUtf8(text, c);
    return text;
}

std::string consonantName(std::string_view jamo)
{
    for (std::size_t i = 0; i < InitialJamo.size(); ++i)
        if (jamo == InitialJamo[i])
            return ConsonantNames[i];
    for (std::size_t f = 0; f < FinalJamo.size(); ++f)
        if (const FinalHalves* d = doubleFinal(static_cast<int>(f)); d && jamo == FinalJamo[f])
            return std::string(ConsonantNames[static_cast<std::size_t>(d->left)])
                + ConsonantNames[static_cast<std::size_t>(d->right)];
    return {};
}

LessonPage lesson1Page(std::string_view sheet)
{
    for (const content::Sheet& s : content::Lesson1Sheets)
        if (sheet == s.name)
            return { 1, s.name, s.caption };
    return { 1, std::string(sheet), {} };
}

template <typename T> LessonPage lesson2Page(const content::SheetPage<T>& page)
{
    return { 2, page.sheet, page.about->caption };
}

// Every letter the lessons demonstrate, by its jamo, with its page: 第１課's
// demonstration pages, then the letters 第２課 adds.
const std::map<std::string, LessonPage>& demonstratedLetters()
{
    static const std::map<std::string, LessonPage> letters = [] {
        std::map<std::string, LessonPage> found;
        for (const content::DemonstrationPage& page : content::DemonstrationPages)
            for (const content::Demonstration& button : page.buttons)
                if (const content::Letter* letter = content::findLetter(button.stem))
                    found.emplace(
                        hangul::decodeJamo(std::string(1, letter->code)), lesson1Page(page.page));
        for (const auto& page : content::lesson2Pages<content::DemonstrationPage>())
            for (const content::Demonstration& shown : page.table.buttons)
                if (const lesson2::NewLetter* letter = lesson2::findNewLetter(shown.stem))
                    found.emplace(letter->jamo, lesson2Page(page));
        // The silent initial has no demonstration of its own: the vowel page
        // shows each vowel written with it.
        if (const content::Letter* silent = content::findLetter("q"))
            found.emplace(hangul::decodeJamo(std::string(1, silent->code)),
                found.at(hangul::decodeJamo(std::string(1, content::VowelLetters[0].code))));
        return found;
    }();
    return letters;
}

// Whether finals, the パッチム page's tables, teach jamo as a final: its
// seven sounds, the letters said as each, and the double finals its words
// show.
bool finalsTeach(const lesson2::FinalTables& finals, std::string_view jamo)
{
    for (const lesson2::FinalSound& sound : finals.sounds)
        if (jamo == sound.letter)
            return true;
    for (const lesson2::FinalGroup& group : finals.groups) {
        std::string_view letters = group.letters;
        while (!letters.empty()) {
            const std::size_t space = letters.find(' ');
            if (letters.substr(0, space) == jamo)
                return true;
            letters.remove_prefix(space == std::string_view::npos ? letters.size() : space + 1);
        }
    }
    // The page explains double finals as a kind, each said as one of its letters.
    for (std::size_t f = 0; f < FinalJamo.size(); ++f)
        if (jamo == FinalJamo[f] && doubleFinal(static_cast<int>(f)))
            return true;
    return false;
}

} // namespace

std::string pageTitle(const LessonPage& page)
{
    return std::string(page.lesson == 1 ? "第１課" : "第２課") + "「" + page.caption + "」";
}

std::string_view roleName(LetterRole role)
{
    switch (role) {
    case LetterRole::Initial:
        return "初声";
    case LetterRole::Vowel:
        return "中声";
    case LetterRole::Final:
        return "終声（パッチム）";
    }
    return {};
}

std::optional<LessonPage> teachingPage(std::string_view jamo, LetterRole role)
{
    if (role == LetterRole::Final) {
        for (const auto& page : content::lesson2Pages<lesson2::FinalTables>())
            if (finalsTeach(page.table, jamo))
                return lesson2Page(page);
        return std::nullopt;
    }
    const auto& letters = demonstratedLetters();
    const auto found = letters.find(std::string(jamo));
    if (found == letters.end())
        return std::nullopt;
    return found->second;
}

std::vector<LetterPart> lettersOf(char32_t c)
{
    const hangul::SyllableParts parts = hangul::partsOf(c);
    std::vector<LetterPart> letters;
    const auto add = [&](LetterRole role, std::string jamo, std::string name) {
        std::optional<LessonPage> page = teachingPage(jamo, role);
        letters.push_back({ role, std::move(jamo), std::move(name), std::move(page) });
    };
    const std::string initial = InitialJamo[static_cast<std::size_t>(parts.initial)];
    add(LetterRole::Initial, initial, consonantName(initial));
    add(LetterRole::Vowel, VowelJamo[static_cast<std::size_t>(parts.vowel)],
        syllableText(hangul::syllableOf({ 11, parts.vowel, 0 })));
    if (parts.final != 0) {
        const std::string final = FinalJamo[static_cast<std::size_t>(parts.final)];
        add(LetterRole::Final, final, consonantName(final));
    }
    return letters;
}

} // namespace study
