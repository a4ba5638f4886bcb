// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "strokes/strokes.h"

#include "tests/strokes/testcells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

using namespace strokes;

namespace strokes {
// Table cases show their letter's stem, not the struct's bytes.
void PrintTo(const Letter& letter, std::ostream* os)
{
    *os << letter.stem;
}
} // namespace strokes

namespace {

class LetterTable : public ::testing::TestWithParam<Letter>
{
};

TEST_P(LetterTable, HasStrokesInsideTheUnitSquare)
{
    const Letter& letter = GetParam();
    EXPECT_GT(letter.aspect, 0);
    ASSERT_FALSE(letter.strokes.empty());
    for (const Stroke& s : letter.strokes) {
        EXPECT_GE(s.size(), 2u);
        for (const Point& p : s)
            EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) << p.x << ", " << p.y;
    }
}

// Stems and jamo are keys: a second letter under the same key would never be found.
TEST_P(LetterTable, IsFoundByItsStemAndItsJamo)
{
    const Letter& letter = GetParam();
    const Letter* inTable = findLetter(letter.stem);
    ASSERT_NE(inTable, nullptr);
    EXPECT_EQ(findLetter(letter.jamo), inTable);
    EXPECT_EQ(&strokesOf(letter.stem), &inTable->strokes);
    EXPECT_GE(letter.jamo, U'\u3131');
    EXPECT_LE(letter.jamo, U'\u3163');
}

INSTANTIATE_TEST_SUITE_P(All, LetterTable, ::testing::ValuesIn(letters()),
    [](const auto& info) { return std::string(info.param.stem); });

TEST(LetterTable, ListsTheLettersInLessonOrder)
{
    std::u32string order;
    for (const Letter& l : letters())
        order += l.jamo;
    EXPECT_EQ(
        order, U"ㅣㅏㅐㅓㅔㅡㅗㅜㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎㅑㅕㅛㅠㅒㅖㅘㅙㅚㅝㅞㅟㅢㄲㄸㅃㅆㅉ");
}

TEST(LetterTable, FindsNothingForOtherKeys)
{
    EXPECT_EQ(findLetter("x"), nullptr);
    EXPECT_EQ(findLetter(U'A'), nullptr);
    EXPECT_EQ(findLetter(U'가'), nullptr);
    EXPECT_THROW(strokesOf("x"), std::out_of_range);
}

// Each stroke as the way its pen travels, from its first point to its last,
// in the letter's own proportions: → ↘ ↓ ↙ ← ↖ ↑ ↗, or ○ when it comes back
// to where it began. The standard order and direction of every letter.
struct Ductus
{
    const char* letter;
    const char* arrows;
    friend void PrintTo(const Ductus& d, std::ostream* os) { *os << d.letter; }
};

const Ductus Ductuses[] = {
    { "ㅣ", "↓" },
    { "ㅏ", "↓→" },
    { "ㅐ", "↓→↓" },
    { "ㅓ", "→↓" },
    { "ㅔ", "→↓↓" },
    { "ㅡ", "→" },
    { "ㅗ", "↓→" },
    { "ㅜ", "→↓" },
    { "ㄱ", "↘" },
    { "ㄴ", "↘" },
    { "ㄷ", "→↘" },
    { "ㄹ", "↘→→" },
    { "ㅁ", "↓↘→" },
    { "ㅂ", "↓↓→→" },
    { "ㅅ", "↙↘" },
    { "ㅇ", "○" },
    { "ㅈ", "↓↘" },
    { "ㅊ", "→↓↘" },
    { "ㅋ", "↘→" },
    { "ㅌ", "→→↘" },
    { "ㅍ", "→↓↓→" },
    { "ㅎ", "→→○" },
    // A short stroke comes before the stem it meets and after the stem it leaves.
    { "ㅑ", "↓→→" },
    { "ㅕ", "→→↓" },
    { "ㅛ", "↓↓→" },
    { "ㅠ", "→↓↓" },
    { "ㅒ", "↓→→↓" },
    { "ㅖ", "→→↓↓" },
    // A compound vowel is its two vowels in order.
    { "ㅘ", "↓→↓→" },
    { "ㅙ", "↓→↓→↓" },
    { "ㅚ", "↓→↓" },
    { "ㅝ", "→↓→↓" },
    { "ㅞ", "→↓→↓↓" },
    { "ㅟ", "→↓↓" },
    { "ㅢ", "→↓" },
    // A tense consonant is its plain letter twice.
    { "ㄲ", "↘↘" },
    { "ㄸ", "→↘→↘" },
    { "ㅃ", "↓↓→→↓↓→→" },
    { "ㅆ", "↙↘↙↘" },
    { "ㅉ", "↓↘↓↘" },
};

std::string arrow(const Stroke& s, double aspect)
{
    const double dx = (s.back().x - s.front().x) * aspect;
    const double dy = s.back().y - s.front().y;
    if (std::hypot(dx, dy) < 0.1 * std::max(aspect, 1.0))
        return "○";
    static const char* const arrows[] = { "→", "↘", "↓", "↙", "←", "↖", "↑", "↗" };
    const double sector = std::round(std::atan2(dy, dx) / (std::numbers::pi / 4));
    return arrows[(static_cast<int>(sector) + 8) % 8];
}

class LetterDuctus : public ::testing::TestWithParam<Ductus>
{
};

TEST_P(LetterDuctus, FollowsTheStandardOrderAndDirection)
{
    const Letter* letter = findLetter(testcells::firstCodePoint(GetParam().letter));
    ASSERT_NE(letter, nullptr);
    std::string arrows;
    for (const Stroke& s : letter->strokes)
        arrows += arrow(s, letter->aspect);
    EXPECT_EQ(arrows, GetParam().arrows);
}

INSTANTIATE_TEST_SUITE_P(All, LetterDuctus, ::testing::ValuesIn(Ductuses), [](const auto& info) {
    return std::string(findLetter(testcells::firstCodePoint(info.param.letter))->stem);
});

// A tense consonant is written left half first.
TEST(LetterTable, WritesTenseConsonantsLeftThenRight)
{
    for (const char32_t jamo : U"ㄲㄸㅃㅆㅉ") {
        if (!jamo)
            break;
        const std::vector<Stroke>& s = findLetter(jamo)->strokes;
        const std::size_t half = s.size() / 2;
        for (std::size_t i = 0; i < s.size(); ++i) {
            double x = 0;
            for (const Point& p : s[i])
                x += p.x / static_cast<double>(s[i].size());
            EXPECT_EQ(x < 0.5, i < half) << testcells::utf8(jamo) << " stroke " << i + 1;
        }
    }
}

TEST(Placed, MapsTheUnitSquareOntoTheBox)
{
    const std::vector<Stroke> out
        = placed({ { { 0, 0 }, { 1, 1 }, { 0.5, 0.25 } } }, { 10, 20, 30, 60 });
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].size(), 3u);
    EXPECT_DOUBLE_EQ(out[0][0].x, 10);
    EXPECT_DOUBLE_EQ(out[0][0].y, 20);
    EXPECT_DOUBLE_EQ(out[0][1].x, 30);
    EXPECT_DOUBLE_EQ(out[0][1].y, 60);
    EXPECT_DOUBLE_EQ(out[0][2].x, 20);
    EXPECT_DOUBLE_EQ(out[0][2].y, 30);
}

} // namespace

// A stroke's part up to a share of its length, as a demonstration draws it:
// where the pen stands, which way it heads, and the whole at 1.
struct PartCase
{
    const char* name;
    double fraction;
    std::vector<Point> points;
    Point heading;
};

// Test listings name a case, not the bytes of its row.
inline void PrintTo(const PartCase& c, std::ostream* os)
{
    *os << c.name;
}

class StrokePartOf : public ::testing::TestWithParam<PartCase>
{
};

TEST_P(StrokePartOf, StopsWhereThePenStands)
{
    const Stroke hook { { 0, 0 }, { 2, 0 }, { 2, 0 }, { 2, 2 } };
    const PartCase& c = GetParam();
    const StrokePart part = partOf(hook, c.fraction);
    ASSERT_EQ(part.points.size(), c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        EXPECT_NEAR(part.points[i].x, c.points[i].x, 1e-12) << i;
        EXPECT_NEAR(part.points[i].y, c.points[i].y, 1e-12) << i;
    }
    EXPECT_NEAR(part.heading.x, c.heading.x, 1e-12);
    EXPECT_NEAR(part.heading.y, c.heading.y, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Hook, StrokePartOf,
    ::testing::Values(PartCase { "Start", 0, { { 0, 0 }, { 0, 0 } }, { 1, 0 } },
        PartCase { "AlongTheBar", 0.25, { { 0, 0 }, { 1, 0 } }, { 1, 0 } },
        PartCase { "AtTheCorner", 0.5, { { 0, 0 }, { 2, 0 } }, { 1, 0 } },
        PartCase { "DownThePost", 0.75, { { 0, 0 }, { 2, 0 }, { 2, 1 } }, { 0, 1 } },
        PartCase { "Whole", 1, { { 0, 0 }, { 2, 0 }, { 2, 2 } }, { 0, 1 } },
        PartCase { "PastTheEndIsTheWhole", 3, { { 0, 0 }, { 2, 0 }, { 2, 2 } }, { 0, 1 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrokeLength, IsThePolylinesAndNothingForAPoint)
{
    EXPECT_DOUBLE_EQ(lengthOf(Stroke { { 0, 0 }, { 3, 4 }, { 3, 0 } }), 9);
    EXPECT_EQ(lengthOf(Stroke { { 1, 1 } }), 0);
    EXPECT_EQ(lengthOf(Stroke {}), 0);
    EXPECT_EQ(partOf(Stroke { { 1, 1 }, { 1, 1 } }, 0.5).heading.x, 1);
}
