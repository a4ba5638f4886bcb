// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "study/letters.h"

#include <gtest/gtest.h>

namespace {

// Checks how lettersOf splits a precomposed syllable into initial, vowel and optional final, and
// which lesson page each part is tied to. Table rows go through shown(), which flattens a part to
// one string, so a single vector comparison covers names, pages, order and count. Two further
// tests work outside the table: one sweeps the whole Hangul syllable block, the other asks
// teachingPage directly by jamo and role.
struct LetterCase
{
    const char* name;
    char32_t syllable;
    // initial, vowel, final: "jamo name page", the page as "lesson:caption"
    std::vector<std::string> letters;
};

// Test listings name a case, not the bytes of its row.
inline void PrintTo(const LetterCase& c, std::ostream* os)
{
    *os << c.name;
}

// A part with no page ends in "-", so a missing page fails as a readable mismatch instead of
// reading an empty value.
std::string shown(const study::LetterPart& part)
{
    return part.jamo + " " + part.name + " "
        + (part.page ? std::to_string(part.page->lesson) + ":" + part.page->caption : "-");
}

class SyllableLetters : public testing::TestWithParam<LetterCase>
{
};

TEST_P(SyllableLetters, AreNamedWithThePageThatTeachesEach)
{
    const std::vector<study::LetterPart> parts = study::lettersOf(GetParam().syllable);
    std::vector<std::string> got;
    for (const auto& part : parts)
        got.push_back(shown(part));
    EXPECT_EQ(got, GetParam().letters);
}

// The page depends on the role as well as the jamo: in 국 the opening ㄱ belongs to lesson 1 and the
// closing ㄱ to lesson 2.
const LetterCase LetterCases[] = {
    { "LessonOneLettersAndAFinal", U'국',
        { "ㄱ 기역 1:軟口蓋音・喉音", "ㅜ 우 1:単母音字", "ㄱ 기역 2:パッチム" } },
    { "SilentInitial", U'아', { "ㅇ 이응 1:単母音字", "ㅏ 아 1:単母音字" } },
    { "LabialAndAlveolar", U'문', { "ㅁ 미음 1:唇音", "ㅜ 우 1:単母音字", "ㄴ 니은 2:パッチム" } },
    { "YVowel", U'요', { "ㅇ 이응 1:単母音字", "ㅛ 요 2:ヤ行の母音" } },
    { "Diphthong", U'괜',
        { "ㄱ 기역 1:軟口蓋音・喉音", "ㅙ 왜 2:二重母音", "ㄴ 니은 2:パッチム" } },
    { "TenseInitial", U'싸', { "ㅆ 쌍시옷 2:濃音", "ㅏ 아 1:単母音字" } },
    { "DoubleFinal", U'값',
        { "ㄱ 기역 1:軟口蓋音・喉音", "ㅏ 아 1:単母音字", "ㅄ 비읍시옷 2:パッチム" } },
    { "FinalH", U'좋', { "ㅈ 지읒 1:硬口蓋音", "ㅗ 오 1:単母音字", "ㅎ 히읗 2:パッチム" } },
};
INSTANTIATE_TEST_SUITE_P(Cases, SyllableLetters, testing::ValuesIn(LetterCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TeachingPage, EveryLetterOfEverySyllableHasOne)
{
    // These bounds hold 19 × 21 × 28 = 11,172 syllables; the assertion stops at the first part
    // without a page.
    for (char32_t c = 0xAC00; c <= 0xD7A3; ++c)
        for (const auto& part : study::lettersOf(c))
            ASSERT_TRUE(part.page) << part.jamo << " " << study::roleName(part.role);
}

TEST(TeachingPage, NamesItsSheetAsTheLessonWindowDoes)
{
    const auto page = study::teachingPage("ㅂ", study::LetterRole::Initial);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->sheet, "TabSheet3");
    EXPECT_EQ(study::pageTitle(*page), "第１課「唇音」");
    const auto finals = study::teachingPage("ㄺ", study::LetterRole::Final);
    ASSERT_TRUE(finals);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(finals->sheet.rfind("Lesson2Sheet", 0), 0u);
}

} // namespace
