// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "strokes/syllable.h"

#include "tests/strokes/testcells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace strokes;

namespace {

bool inside(const Point& p, const Box& b)
{
    // Allows for rounding in the scaled coordinates, so a point at 1 + 1e-10 still counts as
    // inside a box that ends at 1.
    constexpr double Eps = 1e-9;
    return p.x >= b.left - Eps && p.x <= b.right + Eps && p.y >= b.top - Eps
        && p.y <= b.bottom + Eps;
}

// Boxes that only touch do not overlap.
bool overlap(const Box& a, const Box& b)
{
    // The shared width and height must both exceed the tolerance. Boxes meeting at x = 0.5 share a
    // width of 0, and boxes apart get a negative one.
    constexpr double Eps = 1e-9;
    return std::min(a.right, b.right) - std::max(a.left, b.left) > Eps
        && std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > Eps;
}

// Covers single finals as in 각, double ones as in 값, and finals under compound vowels as in 궉 and
// 뷁.
std::u32string withFinals()
{
    return U"각한닭값곡궉괜뷁읽앉";
}

// Instantiated twice below. The prefixes Charts and Finals keep the test names distinct even if a
// syllable is in both sets.
class Composition : public ::testing::TestWithParam<char32_t>
{
};

TEST_P(Composition, KeepsEveryStrokeInsideTheCellAndTheSlotsApart)
{
    const Box cell { 0, 0, 1, 1 };
    const std::vector<Part> parts = composeSyllable(GetParam());
    // An initial and a vowel are the least a syllable has. The assertion stops the case, since the
    // checks below would pass on an empty list.
    ASSERT_GE(parts.size(), 2u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& p = parts[i];
        EXPECT_LT(p.slot.left, p.slot.right);
        // Equality is allowed for the height because a letter such as ㅡ is a flat line.
        EXPECT_LE(p.slot.top, p.slot.bottom);
        ASSERT_FALSE(p.strokes.empty());
        for (const Stroke& s : p.strokes)
            for (const Point& q : s) {
                EXPECT_TRUE(inside(q, cell)) << q.x << ", " << q.y;
                EXPECT_TRUE(inside(q, p.slot)) << testcells::utf8(p.jamo);
            }
        // Starting at i + 1 compares each pair once and never a slot with itself.
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(overlap(p.slot, parts[j].slot))
                << testcells::utf8(p.jamo) << " and " << testcells::utf8(parts[j].jamo);
    }
}

INSTANTIATE_TEST_SUITE_P(Charts, Composition, ::testing::ValuesIn(testcells::chartSyllables()),
    [](const auto& info) { return testcells::caseName(info.param); });
INSTANTIATE_TEST_SUITE_P(Finals, Composition, ::testing::ValuesIn(withFinals()),
    [](const auto& info) { return testcells::caseName(info.param); });

// Beyond the charts: every syllable Unicode has, in one case.
TEST(Composition, KeepsTheSlotsOfEverySyllableApart)
{
    // The range holds 11172 syllables, 가 to 힣. Assertions end the test at the first failure
    // instead of flooding the log.
    for (char32_t c = 0xAC00; c <= 0xD7A3; ++c) {
        const std::vector<Part> parts = composeSyllable(c);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Two opposite corners are enough: if both lie in the unit square, so does the whole
            // slot.
            ASSERT_TRUE(inside({ parts[i].slot.left, parts[i].slot.top }, { 0, 0, 1, 1 }));
            ASSERT_TRUE(inside({ parts[i].slot.right, parts[i].slot.bottom }, { 0, 0, 1, 1 }));
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                ASSERT_FALSE(overlap(parts[i].slot, parts[j].slot)) << testcells::utf8(c);
        }
    }
}

// Both fields are UTF-8. The friend PrintTo makes GoogleTest show the syllable instead of the
// struct's bytes.
struct Order
{
    const char* syllable;
    const char* letters;
    friend void PrintTo(const Order& o, std::ostream* os) { *os << o.syllable; }
};

class PartOrder : public ::testing::TestWithParam<Order>
{
};

// Joins the jamo of the parts in the order they are returned. A compound vowel or a mixed final
// gives two parts, as in 닭 with ㄹ and ㄱ, but a tense consonant stays one, as ㅆ in 있.
TEST_P(PartOrder, PlacesTheLettersInWritingOrder)
{
    std::string letters;
    for (const Part& p : composeSyllable(testcells::firstCodePoint(GetParam().syllable)))
        letters += testcells::utf8(p.jamo);
    EXPECT_EQ(letters, GetParam().letters);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PartOrder,
    ::testing::Values(Order { "가", "ㄱㅏ" }, Order { "고", "ㄱㅗ" }, Order { "과", "ㄱㅗㅏ" },
        Order { "의", "ㅇㅡㅣ" }, Order { "한", "ㅎㅏㄴ" }, Order { "닭", "ㄷㅏㄹㄱ" },
        Order { "꽤", "ㄲㅗㅐ" }, Order { "있", "ㅇㅣㅆ" }),
    [](const auto& info) {
        return testcells::caseName(testcells::firstCodePoint(info.param.syllable));
    });

// The vowel goes right of the initial, below it, or both; a final below all.
TEST(Composition, PutsTheVowelRightOrBelowAndTheFinalUnderneath)
{
    const std::vector<Part> ga = composeSyllable(U'가');
    EXPECT_LE(ga[0].slot.right, ga[1].slot.left);
    const std::vector<Part> go = composeSyllable(U'고');
    EXPECT_LE(go[0].slot.bottom, go[1].slot.top);
    // The parts are ㄱ, ㅗ and ㅏ: ㅗ lies below the initial, and ㅏ stands to the right of both.
    const std::vector<Part> gwa = composeSyllable(U'과');
    EXPECT_LE(gwa[0].slot.bottom, gwa[1].slot.top);
    EXPECT_LE(gwa[0].slot.right, gwa[2].slot.left);
    EXPECT_LE(gwa[1].slot.right, gwa[2].slot.left);
    // Parts 0 and 1 are ㄷ and ㅏ, and parts 2 and 3 are the final's ㄹ and ㄱ. Both upper slots must
    // end before either lower one begins.
    const std::vector<Part> dak = composeSyllable(U'닭');
    for (std::size_t upper : { 0, 1 })
        for (std::size_t lower : { 2, 3 })
            EXPECT_LE(dak[upper].slot.bottom, dak[lower].slot.top);
    EXPECT_LE(dak[2].slot.right, dak[3].slot.left);
}

TEST(Composition, RefusesWhatIsNoSyllable)
{
    // A lone jamo, then the code points just before 가 and just after 힣.
    EXPECT_THROW(composeSyllable(U'ㄱ'), std::invalid_argument);
    EXPECT_THROW(composeSyllable(0xABFF), std::invalid_argument);
    EXPECT_THROW(composeSyllable(0xD7A4), std::invalid_argument);
}

// A letter alone keeps its proportions: ㅏ tall and narrow, ㅡ a line across.
TEST(CellStrokes, CentresALetterAloneInItsOwnProportions)
{
    const auto bounds = [](const std::vector<Stroke>& strokes) {
        // Starts inside out, so that the first point in the unit square replaces all four sides.
        Box b { 1, 1, 0, 0 };
        for (const Stroke& s : strokes)
            for (const Point& p : s)
                b = { std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x),
                    std::max(b.bottom, p.y) };
        return b;
    };
    const Box a = bounds(cellStrokes(U'ㅏ'));
    // The longer side spans 0.1 to 0.9 of the cell: the height for ㅏ, the width for ㅡ. The other
    // side follows from the letter's proportions.
    EXPECT_NEAR(a.top, 0.1, 1e-9);
    EXPECT_NEAR(a.bottom, 0.9, 1e-9);
    EXPECT_LT(a.right - a.left, 0.25);
    EXPECT_NEAR((a.left + a.right) / 2, 0.5, 0.05);
    const Box eu = bounds(cellStrokes(U'ㅡ'));
    EXPECT_NEAR(eu.left, 0.1, 1e-9);
    EXPECT_NEAR(eu.right, 0.9, 1e-9);
    // ㅡ has no height to fill, so it lies on the cell's middle line.
    EXPECT_NEAR(eu.top, 0.5, 1e-9);
    EXPECT_THROW(cellStrokes(U'A'), std::invalid_argument);
}

} // namespace
