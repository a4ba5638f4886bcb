// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "strokes/matcher.h"

#include "strokes/syllable.h"
#include "tests/strokes/testcells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>
#include <stdexcept>

using namespace strokes;

namespace {

// The writing cell's side in pixels, as a practice grid would have it.
constexpr double Cell = 300;

// Gives failure messages a readable verdict through PrintTo below. The switch has no default
// label, so a compiler that warns about unhandled enumerators can point out a new verdict here.
const char* name(Verdict v)
{
    switch (v) {
    case Verdict::Accepted:
        return "Accepted";
    case Verdict::WrongPlace:
        return "WrongPlace";
    case Verdict::WrongDirection:
        return "WrongDirection";
    case Verdict::WrongShape:
        return "WrongShape";
    case Verdict::OutOfOrder:
        return "OutOfOrder";
    }
    return "?";
}

} // namespace

namespace strokes {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// Verdict itself. That is why the unnamed namespace closes before it and opens again after it.
void PrintTo(Verdict v, std::ostream* os)
{
    *os << name(v);
}
} // namespace strokes

namespace {

using Points = std::vector<Point>;

// The strokes of a letter or syllable in pixels of the cell.
std::vector<Stroke> inPixels(char32_t c)
{
    // The box starts at 0, 0, so placing only scales the unit square: x = 0.5 becomes 150 pixels.
    return placed(cellStrokes(c), { 0, 0, Cell, Cell });
}

// The stroke as a pointer reports it: a point every hundredth of the cell.
Points reported(const Stroke& s)
{
    double length = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        length += std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y);
    // One point per 3 pixels of path: a 240 pixel stroke asks for 80. The floor of 6 keeps a very
    // short stroke from shrinking to a point or two.
    return evenly(s, std::max(6, static_cast<int>(length / (Cell / 100))));
}

// Works on its own copy, so the expected strokes passed in stay as they were for the judge to
// compare with.
Points moved(Points points, double dx, double dy)
{
    for (Point& p : points)
        p = { p.x + dx, p.y + dy };
    return points;
}

// Each point off by up to `amount` of the cell in each axis.
Points jittered(Points points, double amount, unsigned seed)
{
    // The seed comes from the caller, so a failing case can be run again with the same offsets. An
    // amount of 0.008 moves a point by at most 2.4 pixels in each axis.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> off(-amount * Cell, amount * Cell);
    for (Point& p : points)
        p = { p.x + off(random), p.y + off(random) };
    return points;
}

// A hand that trembles slowly across the stroke and a little at each point.
Points wobbly(const Stroke& s, unsigned seed)
{
    Points points = reported(s);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> phase(0, 2 * std::numbers::pi);
    // Random phases give each seed its own bend, while the size of the wobble stays the same.
    const double px = phase(random), py = phase(random);
    const double n = static_cast<double>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double t = static_cast<double>(i) / n;
        // Two and a half waves in x and two in y along the stroke, each up to 7.5 pixels. The
        // differing counts keep the two axes from swaying in step.
        points[i].x += 0.025 * Cell * std::sin(2 * std::numbers::pi * 2.5 * t + px);
        points[i].y += 0.025 * Cell * std::sin(2 * std::numbers::pi * 2 * t + py);
    }
    // The next seed keeps the fine jitter from reusing the random numbers that set the phases.
    return jittered(points, 0.006, seed + 1);
}

// A zigzag from the stroke's start to its end, across its path.
Points scribble(const Stroke& s)
{
    const Point a = s.front(), b = s.back();
    double dx = b.x - a.x, dy = b.y - a.y;
    // The test on len also prevents a division by zero when the two ends coincide.
    const double len = std::hypot(dx, dy);
    // Across the chord; for a closed stroke any direction will do.
    const Point across = len > 1 ? Point { -dy / len, dx / len } : Point { 1, 0 };
    Points out;
    constexpr int Zigs = 8;
    for (int k = 0; k <= Zigs; ++k) {
        const double t = static_cast<double>(k) / Zigs;
        // The first and last points stay exactly on the stroke's ends. Those between swing 45
        // pixels to alternate sides: k = 1 to one side, k = 2 to the other.
        const double side = (k == 0 || k == Zigs) ? 0 : (k % 2 ? 0.15 : -0.15) * Cell;
        out.push_back({ a.x + dx * t + across.x * side, a.y + dy * t + across.y * side });
    }
    return out;
}

// Half a cell away from the cell's centre, so that the stroke leaves the letter.
Points shiftedOut(const Stroke& s)
{
    // The mean of the stroke's points stands for its middle and gives the direction to push it in.
    double cx = 0, cy = 0;
    for (const Point& p : s) {
        cx += p.x / static_cast<double>(s.size());
        cy += p.y / static_cast<double>(s.size());
    }
    double dx = cx - Cell / 2, dy = cy - Cell / 2;
    const double len = std::hypot(dx, dy);
    // A stroke within 15 pixels of the cell's centre has no clear outward direction, and dividing
    // by a length near zero would be unstable, so it goes to the right. Either way the direction
    // has length 1 and the shift is 150 pixels.
    if (len < 0.05 * Cell)
        dx = 1, dy = 0;
    else
        dx /= len, dy /= len;
    return moved(s, dx * Cell / 2, dy * Cell / 2);
}

// Fixes the cell size for the tests. Those that need another size call judgeStroke directly.
Judgement judge(const Points& drawn, const std::vector<Stroke>& expected, std::size_t next,
    double leniency = 1.0)
{
    return judgeStroke(drawn, expected, next, Cell, leniency);
}

std::u32string allLetters()
{
    std::u32string all;
    for (const Letter& l : letters())
        all += l.jamo;
    return all;
}

// Test names must be unique and made of letters, digits and underscores, so the stem serves and
// the jamo can't. The pointer needs no check while the parameters come from letters(), as they do
// here.
std::string letterCase(const ::testing::TestParamInfo<char32_t>& info)
{
    return std::string(findLetter(info.param)->stem);
}

// GoogleTest sets the parameter before it constructs the fixture, so GetParam() already works in
// this member initializer.
class LetterStrokes : public ::testing::TestWithParam<char32_t>
{
protected:
    const std::vector<Stroke> expected = inPixels(GetParam());
};

TEST_P(LetterStrokes, AcceptsEachStrokeAsTheDataDrawsIt)
{
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The stroke goes in with just the points of the data, not resampled, so the judge must
        // cope with widely spaced points.
        const Judgement j = judge(expected[i], expected, i);
        EXPECT_EQ(j.verdict, Verdict::Accepted) << "stroke " << i + 1;
        EXPECT_EQ(j.stroke, i);
    }
}

TEST_P(LetterStrokes, AcceptsAJitteryOrWobblyHand)
{
    for (std::size_t i = 0; i < expected.size(); ++i) {
        for (unsigned seed = 1; seed <= 5; ++seed) {
            EXPECT_EQ(judge(jittered(reported(expected[i]), 0.008, seed), expected, i).verdict,
                Verdict::Accepted)
                << "stroke " << i + 1 << ", jitter seed " << seed;
            EXPECT_EQ(judge(wobbly(expected[i], seed), expected, i).verdict, Verdict::Accepted)
                << "stroke " << i + 1 << ", wobble seed " << seed;
        }
    }
}

// The whole letter a little small, or a little off the centre of the cell.
TEST_P(LetterStrokes, AcceptsALetterWrittenSmallOrOffCentre)
{
    // Shrinking is about the cell's centre: x = 30 becomes 150 - 120 * 0.85 = 48. The shift is 18
    // pixels right and 12 down.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Points small = expected[i];
        for (Point& p : small)
            p = { Cell / 2 + (p.x - Cell / 2) * 0.85, Cell / 2 + (p.y - Cell / 2) * 0.85 };
        EXPECT_EQ(judge(small, expected, i).verdict, Verdict::Accepted)
            << "small, stroke " << i + 1;
        EXPECT_EQ(judge(moved(expected[i], 0.06 * Cell, 0.04 * Cell), expected, i).verdict,
            Verdict::Accepted)
            << "off centre, stroke " << i + 1;
    }
}

TEST_P(LetterStrokes, RefusesAReversedStrokeForItsDirection)
{
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Only the order of the points changes. The ends of ㅇ meet, so for it the verdict has to
        // come from the way round the path, not from where it starts and stops.
        const Points back(expected[i].rbegin(), expected[i].rend());
        EXPECT_EQ(judge(back, expected, i).verdict, Verdict::WrongDirection) << "stroke " << i + 1;
    }
}

TEST_P(LetterStrokes, RefusesAStrokeHalfACellAwayForItsPlace)
{
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(judge(shiftedOut(expected[i]), expected, i).verdict, Verdict::WrongPlace)
            << "stroke " << i + 1;
}

TEST_P(LetterStrokes, NamesTheLaterStrokeDrawnOutOfOrder)
{
    // Each stroke is tried in place of every one before it. A letter of one stroke has no such
    // pair and passes without a check.
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (std::size_t later = i + 1; later < expected.size(); ++later) {
            const Judgement j = judge(expected[later], expected, i);
            EXPECT_EQ(j.verdict, Verdict::OutOfOrder) << "stroke " << later + 1 << " for " << i + 1;
            // The judgement carries the index of the stroke that was recognised, not of the one
            // that was due.
            EXPECT_EQ(j.stroke, later) << "stroke " << later + 1 << " for " << i + 1;
        }
}

TEST_P(LetterStrokes, RefusesAScribbleBetweenTheRightEndsForItsShape)
{
    // The scribble keeps the right start, end and general heading, which leaves the shape as the
    // reason to refuse it.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(judge(scribble(expected[i]), expected, i).verdict, Verdict::WrongShape)
            << "stroke " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(All, LetterStrokes, ::testing::ValuesIn(allLetters()), letterCase);

// The composed syllables are judged as well as the letters alone.
class SyllableStrokes : public ::testing::TestWithParam<char32_t>
{
};

TEST_P(SyllableStrokes, AcceptsEachStrokeAndRefusesItReversed)
{
    // Here the strokes of all the syllable's letters form one list, so each is judged among those
    // of its neighbours too.
    const std::vector<Stroke> expected = inPixels(GetParam());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(judge(expected[i], expected, i).verdict, Verdict::Accepted) << "stroke " << i + 1;
        EXPECT_EQ(judge(wobbly(expected[i], 7), expected, i).verdict, Verdict::Accepted)
            << "wobbly stroke " << i + 1;
        const Points back(expected[i].rbegin(), expected[i].rend());
        EXPECT_EQ(judge(back, expected, i).verdict, Verdict::WrongDirection) << "stroke " << i + 1;
    }
}

// The three added syllables each have a final, and 닭 has one of two letters.
INSTANTIATE_TEST_SUITE_P(Charts, SyllableStrokes,
    ::testing::ValuesIn(testcells::chartSyllables() + U"각한닭"),
    [](const auto& info) { return testcells::caseName(info.param); });

// A seventh of a cell off: refused normally, accepted by a forgiving judge.
TEST(Leniency, WidensEveryThreshold)
{
    const std::vector<Stroke> expected = inPixels(U'ㅏ');
    // About 43 pixels to the right, with shape and direction unchanged, so only the place can
    // decide the verdict.
    const Points off = moved(expected[0], Cell / 7, 0);
    EXPECT_EQ(judge(off, expected, 0).verdict, Verdict::WrongPlace);
    EXPECT_EQ(judge(off, expected, 0, 2.0).verdict, Verdict::Accepted);
    const Points close = moved(expected[0], Cell / 20, 0);
    EXPECT_EQ(judge(close, expected, 0).verdict, Verdict::Accepted);
    // A factor below 1 makes the judge stricter: the same 15 pixels that pass at 1.0 are refused
    // at 0.3.
    EXPECT_EQ(judge(close, expected, 0, 0.3).verdict, Verdict::WrongPlace);
}

TEST(Judgement, CallsWhatHasNoLengthAWrongShape)
{
    const std::vector<Stroke> expected = inPixels(U'ㄱ');
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Point start = expected[0].front();
    // In order: no points, one point, one point repeated, two points that each have a coordinate
    // that is not finite, and two finite points whose distance overflows a double.
    for (const Points& drawn : { Points {}, Points { start }, Points { start, start, start },
             Points { { nan, 1 }, { 2, inf } }, Points { { 1e308, 0 }, { -1e308, 0 } } })
        EXPECT_EQ(judge(drawn, expected, 0).verdict, Verdict::WrongShape);
}

// A pointer can report points that are not numbers; the rest still counts.
TEST(Judgement, IgnoresPointsThatAreNotFinite)
{
    const std::vector<Stroke> expected = inPixels(U'ㄱ');
    Points drawn = evenly(expected[0], 30);
    // One bad point falls within the stroke and one after its end. If the last one counted, it
    // would be taken for the place where the stroke stops.
    drawn.insert(drawn.begin() + 10, { std::numeric_limits<double>::quiet_NaN(), 0 });
    drawn.push_back({ 0, std::numeric_limits<double>::infinity() });
    EXPECT_EQ(judge(drawn, expected, 0).verdict, Verdict::Accepted);
}

TEST(Judgement, RefusesArgumentsOutsideItsContract)
{
    const std::vector<Stroke> expected = inPixels(U'ㄱ');
    // ㄱ has a single stroke, so index 1 is already past the end.
    EXPECT_THROW(judge(expected[0], expected, 1), std::out_of_range);
    EXPECT_THROW(judgeStroke(expected[0], expected, 0, 0), std::invalid_argument);
    EXPECT_THROW(judgeStroke(expected[0], expected, 0, Cell, -1), std::invalid_argument);
    // An infinite cell is refused like one of size zero.
    EXPECT_THROW(judgeStroke(expected[0], expected, 0, std::numeric_limits<double>::infinity()),
        std::invalid_argument);
}

} // namespace
