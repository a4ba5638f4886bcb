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
#include <string>

using namespace strokes;

namespace {

// The writing cell's side in pixels, as a practice grid would have it.
constexpr double Cell = 300;

} // namespace

namespace strokes {
void PrintTo(Verdict v, std::ostream* os)
{
    *os << verdictName(v);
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

// A hand that trembles slowly across the stroke and a little at each point:
// a fortieth of the cell, or a tenth of a short stroke's length (more
// across a short bar, two and a half times over, is a zigzag).
Points wobbly(const Stroke& s, unsigned seed)
{
    Points points = reported(s);
    double length = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        length += std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y);
    const double amplitude = std::min(0.025 * Cell, 0.1 * length);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> phase(0, 2 * std::numbers::pi);
    const double px = phase(random), py = phase(random);
    const double n = static_cast<double>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double t = static_cast<double>(i) / n;
        points[i].x += amplitude * std::sin(2 * std::numbers::pi * 2.5 * t + px);
        points[i].y += amplitude * std::sin(2 * std::numbers::pi * 2 * t + py);
    }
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

// Forwards to `turn` of the way, back by `back`, forwards to the end: a pen
// going back and forth along the right path.
Points backAndForth(const Stroke& s, double turn = 0.6, double back = 0.4)
{
    const Points along = evenly(s, 101);
    Points out;
    const auto walk = [&](double from, double to) {
        const int steps = 30;
        for (int k = 0; k <= steps; ++k) {
            const double t = from + (to - from) * k / steps;
            out.push_back(along[static_cast<std::size_t>(std::lround(t * 100))]);
        }
    };
    walk(0, turn);
    walk(turn, turn - back);
    walk(turn - back, 1);
    return out;
}

// A Z along the path: to the end, back to the start, to the end again.
Points zAlong(const Stroke& s)
{
    Points there = reported(s), out = there;
    out.insert(out.end(), there.rbegin(), there.rend());
    out.insert(out.end(), there.begin(), there.end());
    return moved(out, 0, 0.01 * Cell);
}

// The whole letter as a learner might place it: scaled about the cell's
// centre, turned, slanted and moved.
struct Placement
{
    const char* name;
    double scale;
    double dx, dy; // of the cell
    double degrees;
    double shear;
};

Points placedBy(const Points& points, const Placement& p)
{
    const double a = p.degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    Points out;
    for (const Point& q : points) {
        const double x = q.x - Cell / 2 + p.shear * (q.y - Cell / 2), y = q.y - Cell / 2;
        out.push_back({ Cell / 2 + p.dx * Cell + p.scale * (c * x - s * y),
            Cell / 2 + p.dy * Cell + p.scale * (s * x + c * y) });
    }
    return out;
}

std::vector<Points> placedBy(const std::vector<Stroke>& strokes, const Placement& p)
{
    std::vector<Points> out;
    for (const Stroke& s : strokes)
        out.push_back(placedBy(s, p));
    return out;
}

JudgeOptions options(Strictness strictness = Strictness::Normal, double anchor = 0.05)
{
    JudgeOptions o;
    o.cellSize = Cell;
    o.tolerances = tolerancesFor(strictness);
    o.anchor = anchor;
    return o;
}

// The drawn stroke against stroke `next`, the strokes before it written as
// `written` has them (the model's own when not given).
Judgement judge(const Points& drawn, const std::vector<Stroke>& expected, std::size_t next,
    const std::vector<Points>* written = nullptr, const JudgeOptions& o = options())
{
    const std::vector<Points>& before = written ? *written : expected;
    return judgeStroke(drawn, expected, next, std::span(before).first(next), o);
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

// The whole letter written small, large, off-centre or slanted, each stroke
// judged in the frame of those written before it.
constexpr Placement Placements[] = {
    { "small", 0.6, 0, 0, 0, 0 },
    { "large", 1.15, 0, 0, 0, 0 },
    { "shifted", 1, 0.15, -0.12, 0, 0 },
    { "smallerAndInACorner", 0.8, -0.1, 0.1, 0, 0 },
    { "slanted", 0.9, 0.05, 0, 8, 0.1 },
};

TEST_P(LetterStrokes, AcceptsTheLetterSmallLargeShiftedOrSlanted)
{
    for (const Placement& p : Placements) {
        const std::vector<Points> written = placedBy(expected, p);
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(judge(written[i], expected, i, &written).verdict, Verdict::Accepted)
                << p.name << ", stroke " << i + 1;
    }
}

TEST_P(LetterStrokes, RefusesAReversedStrokeForItsDirection)
{
    for (const Placement& p : { Placement { "asTheModel", 1, 0, 0, 0, 0 }, Placements[3] }) {
        const std::vector<Points> written = placedBy(expected, p);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Points back(written[i].rbegin(), written[i].rend());
            EXPECT_EQ(judge(back, expected, i, &written).verdict, Verdict::WrongDirection)
                << p.name << ", stroke " << i + 1;
        }
    }
}

TEST_P(LetterStrokes, RefusesAStrokeHalfACellAwayForItsStart)
{
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(judge(shiftedOut(expected[i]), expected, i).verdict, Verdict::WrongStart)
            << "stroke " << i + 1;
}

// After the first stroke, any later stroke drawn where it stands is named;
// the first stroke may stand anywhere, so only a later one the letter could
// not be moved to is.
TEST_P(LetterStrokes, NamesTheLaterStrokeDrawnOutOfOrder)
{
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (std::size_t later = i + 1; later < expected.size(); ++later) {
            const Judgement j = judge(expected[later], expected, i);
            EXPECT_NE(j.verdict, Verdict::Accepted) << "stroke " << later + 1 << " for " << i + 1;
            if (i > 0) {
                EXPECT_EQ(j.verdict, Verdict::OutOfOrder)
                    << "stroke " << later + 1 << " for " << i + 1;
                EXPECT_EQ(j.stroke, later) << "stroke " << later + 1 << " for " << i + 1;
            }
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

TEST_P(LetterStrokes, RefusesAPenGoingBackAndForthAlongThePath)
{
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(judge(backAndForth(expected[i]), expected, i).verdict, Verdict::WrongShape)
            << "back and forth, stroke " << i + 1;
        EXPECT_EQ(judge(zAlong(expected[i]), expected, i).verdict, Verdict::WrongShape)
            << "Z along, stroke " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(All, LetterStrokes, ::testing::ValuesIn(allLetters()), letterCase);

// Strokes a fifth of a cell apart or less, told apart by where they stand
// beside the strokes already written: the whole letter shifted by half their
// distance or more, in order accepted, each drawn one stroke early named.
// (The first stroke alone has nothing beside it: shifted by most of the
// distance to the next post, it is as much the one as the other.)
class ParallelStrokes : public ::testing::TestWithParam<char32_t>
{
};

TEST_P(ParallelStrokes, InOrderAcceptedAndSwappedRefused)
{
    const std::vector<Stroke> expected = inPixels(GetParam());
    for (const Placement& p : { Placement { "right", 1, 0.1, 0.05, 0, 0 },
             Placement { "leftAndSmall", 0.75, -0.12, 0, 0, 0 } }) {
        const std::vector<Points> written = placedBy(expected, p);
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(judge(written[i], expected, i, &written).verdict, Verdict::Accepted)
                << p.name << ", stroke " << i + 1;
        for (std::size_t i = 1; i + 1 < expected.size(); ++i) {
            const Judgement j = judge(written[i + 1], expected, i, &written);
            EXPECT_EQ(j.verdict, Verdict::OutOfOrder) << p.name << ", stroke " << i + 2;
            EXPECT_EQ(j.stroke, i + 1) << p.name << ", stroke " << i + 2;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Letters, ParallelStrokes,
    ::testing::Values(U'ㅖ', U'ㅒ', U'ㅃ', U'ㅔ', U'ㅑ', U'ㅕ'), letterCase);

// Each refusal named for what is wrong with it.
struct ReasonCase
{
    const char* name;
    char32_t cell;
    std::size_t stroke;
    Points (*drawn)(const Stroke& due);
    Verdict verdict;
};

// Test listings name a case, not the bytes of its row.
inline void PrintTo(const ReasonCase& c, std::ostream* os)
{
    *os << c.name;
}

Points scaledAbout(const Stroke& s, double k)
{
    double cx = 0, cy = 0;
    for (const Point& p : s) {
        cx += p.x / static_cast<double>(s.size());
        cy += p.y / static_cast<double>(s.size());
    }
    Points out;
    for (const Point& p : s)
        out.push_back({ cx + (p.x - cx) * k, cy + (p.y - cy) * k });
    return out;
}

// The stroke's points up to `share` of its length, or on past its end.
Points partOf(const Stroke& s, double share)
{
    Points all = evenly(s, 101);
    if (share <= 1) {
        all.resize(static_cast<std::size_t>(std::lround(share * 100)) + 1);
        return all;
    }
    const Point a = all[99], b = all[100];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    double total = 0;
    for (std::size_t i = 1; i < all.size(); ++i)
        total += std::hypot(all[i].x - all[i - 1].x, all[i].y - all[i - 1].y);
    const double extra = (share - 1) * total;
    all.push_back({ b.x + (b.x - a.x) / len * extra, b.y + (b.y - a.y) / len * extra });
    return all;
}

// The stroke turned about its start: begun right, ended elsewhere.
Points turnedAboutStart(const Stroke& s)
{
    const double a = 15 * std::numbers::pi / 180, c = std::cos(a), n = std::sin(a);
    Points out;
    for (const Point& p : reported(s)) {
        const double x = p.x - s.front().x, y = p.y - s.front().y;
        out.push_back({ s.front().x + c * x - n * y, s.front().y + n * x + c * y });
    }
    return out;
}

const ReasonCase ReasonCases[] = {
    { "StoppedAtThreeQuarters", U'ㅗ', 1, [](const Stroke& s) { return partOf(s, 0.75); },
        Verdict::TooShort },
    { "StoppedAtHalfAHook", U'ㄱ', 0, [](const Stroke& s) { return partOf(s, 0.55); },
        Verdict::TooShort },
    { "DrawnOnPastTheEnd", U'ㅗ', 1, [](const Stroke& s) { return partOf(s, 1.4); },
        Verdict::TooLong },
    { "ReversedAndALittleOff", U'ㅗ', 1,
        [](const Stroke& s) {
            return moved(Points(s.rbegin(), s.rend()), 0.05 * Cell, 0.04 * Cell);
        },
        Verdict::WrongDirection },
    { "LoopTheOtherWayRound", U'ㅇ', 0,
        [](const Stroke& s) {
            Points mirrored;
            for (const Point& p : s)
                mirrored.push_back({ Cell - p.x, p.y });
            return mirrored;
        },
        Verdict::WrongDirection },
    { "BegunAFifthOfACellAway", U'ㅏ', 1, [](const Stroke& s) { return moved(s, 0, 0.2 * Cell); },
        Verdict::WrongStart },
    { "EndedElsewhere", U'ㅗ', 1, turnedAboutStart, Verdict::WrongEnd },
    { "TinyButWellShaped", U'ㅗ', 1, [](const Stroke& s) { return scaledAbout(s, 0.3); },
        Verdict::TooSmall },
    { "TinyLoopInItsPlace", U'앙', 3, [](const Stroke& s) { return scaledAbout(s, 0.3); },
        Verdict::TooSmall },
    { "LoopAtSevenTenthsInItsPlace", U'앙', 3, [](const Stroke& s) { return scaledAbout(s, 0.7); },
        Verdict::Accepted },
    { "ZigzagBetweenTheEnds", U'ㄹ', 1, scribble, Verdict::WrongShape },
    { "BackAndForthAlongTheBar", U'ㅒ', 1, [](const Stroke& s) { return backAndForth(s); },
        Verdict::WrongShape },
};

class Reasons : public ::testing::TestWithParam<ReasonCase>
{
};

TEST_P(Reasons, NameTheTestThatFailed)
{
    const ReasonCase& c = GetParam();
    const std::vector<Stroke> expected = inPixels(c.cell);
    EXPECT_EQ(judge(c.drawn(expected[c.stroke]), expected, c.stroke).verdict, c.verdict);
}

INSTANTIATE_TEST_SUITE_P(Table, Reasons, ::testing::ValuesIn(ReasonCases),
    [](const auto& info) { return std::string(info.param.name); });

// The composed syllables are judged as well as the letters alone.
class SyllableStrokes : public ::testing::TestWithParam<char32_t>
{
};

TEST_P(SyllableStrokes, AcceptsEachStrokeAndRefusesItReversed)
{
    const std::vector<Stroke> expected = inPixels(GetParam());
    const std::vector<Points> small
        = placedBy(expected, Placement { "smallerAndShifted", 0.9, 0.06, 0.05, 0, 0 });
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(judge(expected[i], expected, i).verdict, Verdict::Accepted) << "stroke " << i + 1;
        EXPECT_EQ(judge(wobbly(expected[i], 7), expected, i).verdict, Verdict::Accepted)
            << "wobbly stroke " << i + 1;
        EXPECT_EQ(judge(small[i], expected, i, &small).verdict, Verdict::Accepted)
            << "smaller and shifted, stroke " << i + 1;
        const Points back(expected[i].rbegin(), expected[i].rend());
        EXPECT_EQ(judge(back, expected, i).verdict, Verdict::WrongDirection) << "stroke " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Charts, SyllableStrokes,
    ::testing::ValuesIn(testcells::chartSyllables() + U"각한닭뺐흙꽃웨많괜"),
    [](const auto& info) { return testcells::caseName(info.param); });

// Each strictness moves its own tolerance: a bar begun a little off.
TEST(Strictness, SetsThePlaceTolerance)
{
    const std::vector<Stroke> expected = inPixels(U'ㅏ');
    const Points off = moved(expected[1], 0, 0.17 * Cell);
    EXPECT_EQ(
        judge(off, expected, 1, nullptr, options(Strictness::Normal)).verdict, Verdict::WrongStart);
    EXPECT_EQ(
        judge(off, expected, 1, nullptr, options(Strictness::Gentle)).verdict, Verdict::Accepted);
    const Points close = moved(expected[1], 0, 0.12 * Cell);
    EXPECT_EQ(
        judge(close, expected, 1, nullptr, options(Strictness::Normal)).verdict, Verdict::Accepted);
    EXPECT_EQ(judge(close, expected, 1, nullptr, options(Strictness::Strict)).verdict,
        Verdict::WrongStart);
}

// With the model shown, the first stroke is held near it; without, the
// learner may begin the letter elsewhere.
TEST(Anchor, HoldsTheFirstStrokeNearTheModelWhenShown)
{
    const std::vector<Stroke> expected = inPixels(U'ㅡ');
    const Points low = moved(expected[0], 0, 0.24 * Cell);
    EXPECT_EQ(judge(low, expected, 0, nullptr, options(Strictness::Normal, 0.05)).verdict,
        Verdict::Accepted);
    EXPECT_EQ(judge(low, expected, 0, nullptr, options(Strictness::Normal, 1.0)).verdict,
        Verdict::WrongStart);
}

TEST(Frame, FollowsTheStrokesWritten)
{
    const std::vector<Stroke> model = cellStrokes(U'ㅂ');
    const Placement p { "smallAndShifted", 0.7, 0.1, 0.05, 5, 0.05 };
    std::vector<Points> written;
    for (const Stroke& s : model) {
        Points q;
        for (const Point& pt : placedBy(placed({ s }, { 0, 0, Cell, Cell })[0], p))
            q.push_back({ pt.x / Cell, pt.y / Cell });
        written.push_back(q);
    }
    const Frame f = fitFrame(model, written, 0);
    for (std::size_t k = 0; k < model.size(); ++k)
        for (std::size_t i = 0; i < model[k].size(); ++i) {
            const Point at = f(model[k][i]);
            EXPECT_NEAR(at.x, written[k][i].x, 0.01) << "stroke " << k + 1;
            EXPECT_NEAR(at.y, written[k][i].y, 0.01) << "stroke " << k + 1;
        }
    EXPECT_NEAR(f.scale(), 0.7, 0.02);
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
    const std::vector<Stroke> expected = inPixels(U'ㅏ');
    EXPECT_THROW(judge(expected[0], expected, 2), std::out_of_range);
    EXPECT_THROW(judgeStroke(expected[0], expected, 1, {}, options()), std::out_of_range);
    for (const double bad : { 0.0, -1.0, std::numeric_limits<double>::infinity() }) {
        JudgeOptions o = options();
        o.cellSize = bad;
        EXPECT_THROW(judgeStroke(expected[0], expected, 0, {}, o), std::invalid_argument);
    }
}

} // namespace
