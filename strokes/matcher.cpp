// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "strokes/matcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace strokes {

namespace {

// Distances are in cell sides. Where the stroke lies: its ends, and its
// points on average.
constexpr double EndTolerance = 0.18;
constexpr double PathTolerance = 0.1;
// Its shape: the mean distance between the paths once their centres are laid
// on each other. A letter written small or off-centre moves its strokes more
// than this, a scribble between the right ends bends them more.
constexpr double ShapeTolerance = 0.05;
// The lowest mean cosine between the drawn and the expected direction is
// 1 - DirectionSlack * leniency (0.4 normally), never below LeastAgreement:
// a loop drawn the other way round agrees about 0, and a reversed stroke -1.
constexpr double DirectionSlack = 0.6;
constexpr double LeastAgreement = 0.15;
// A later stroke beats the one due only when closer by this much (cost units).
constexpr double OrderMargin = 0.05;

constexpr int Samples = 32;
// Longer than this many cell sides, a drawn path is no stroke at all.
constexpr double LongestStroke = 1000;
// A stroke that turns at least this much (see turning()) must not be drawn
// turning the other way by half as much: a loop drawn the other way round is
// its mirror image, close to it everywhere. Strokes that bend less (ㅅ's
// second stroke) are left alone, since a trembling hand can turn them either
// way, and so is a sweep drawn straight.
constexpr double Turning = 0.05;
// Directions are compared over chords of this many sample steps, so that a
// trembling hand's small hooks do not count as turns.
constexpr int Chord = 6;

struct Path
{
    std::array<Point, Samples> p;
    double length = 0;
};

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The points spread evenly along the polyline's length, in cell units,
// skipping points that are not finite. Nothing when no point is left or the
// length overflows.
std::optional<Path> resample(std::span<const Point> points, double scale)
{
    const auto finite = [](const Point& q) { return std::isfinite(q.x) && std::isfinite(q.y); };
    const auto scaled = [scale](const Point& q) { return Point { q.x / scale, q.y / scale }; };
    Path out;
    std::optional<Point> first, previous;
    for (const Point& q : points) {
        if (!finite(q))
            continue;
        const Point s = scaled(q);
        if (previous)
            out.length += distance(*previous, s);
        else
            first = s;
        previous = s;
    }
    if (!first || !std::isfinite(out.length))
        return std::nullopt;
    if (out.length == 0) {
        out.p.fill(*first);
        return out;
    }
    const double step = out.length / (Samples - 1);
    out.p[0] = *first;
    std::size_t filled = 1;
    double walked = 0; // along the polyline up to `previous`, always below step * filled
    previous.reset();
    for (const Point& q : points) {
        if (!finite(q))
            continue;
        const Point s = scaled(q);
        if (previous) {
            const double d = distance(*previous, s);
            while (filled < Samples - 1 && walked + d >= step * static_cast<double>(filled)) {
                const double t = (step * static_cast<double>(filled) - walked) / d;
                out.p[filled++] = { previous->x + (s.x - previous->x) * t,
                    previous->y + (s.y - previous->y) * t };
            }
            walked += d;
        }
        previous = s;
    }
    while (filled < Samples)
        out.p[filled++] = *previous;
    return out;
}

double squaredToSegment(Point q, Point a, Point b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    const double t
        = len2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    const double ex = q.x - a.x - t * dx, ey = q.y - a.y - t * dy;
    return ex * ex + ey * ey;
}

// Mean distance from the points of `from` to the polyline through `to`;
// anything above `limit` once the sum shows it will be.
double meanDistance(const Path& from, const Path& to, double limit)
{
    double sum = 0;
    for (const Point& q : from.p) {
        double best = std::numeric_limits<double>::infinity();
        for (std::size_t i = 1; i < to.p.size(); ++i)
            best = std::min(best, squaredToSegment(q, to.p[i - 1], to.p[i]));
        sum += std::sqrt(best);
        if (sum > limit * Samples)
            break;
    }
    return sum / Samples;
}

// The mean cosine between the directions of the two paths at the same share
// of their lengths; 1 when the expected path has no direction to compare.
double directionAgreement(const Path& drawn, const Path& expected)
{
    double sum = 0;
    int counted = 0;
    for (std::size_t i = 0; i + Chord < Samples; ++i) {
        const Point& e0 = expected.p[i];
        const Point& e1 = expected.p[i + Chord];
        const Point& d0 = drawn.p[i];
        const Point& d1 = drawn.p[i + Chord];
        const double ex = e1.x - e0.x, ey = e1.y - e0.y;
        const double dx = d1.x - d0.x, dy = d1.y - d0.y;
        const double el = std::hypot(ex, ey), dl = std::hypot(dx, dy);
        if (el == 0)
            continue;
        ++counted;
        if (dl > 0)
            sum += (ex * dx + ey * dy) / (el * dl);
    }
    return counted ? sum / counted : 1.0;
}

Path reversed(Path path)
{
    std::reverse(path.p.begin(), path.p.end());
    return path;
}

Point centroid(const Path& path)
{
    Point c { 0, 0 };
    for (const Point& q : path.p) {
        c.x += q.x;
        c.y += q.y;
    }
    return { c.x / Samples, c.y / Samples };
}

Path movedOnto(Path path, const Path& target)
{
    const Point from = centroid(path), to = centroid(target);
    for (Point& q : path.p)
        q = { q.x - from.x + to.x, q.y - from.y + to.y };
    return path;
}

double spread(const Path& path)
{
    const Point c = centroid(path);
    double sum = 0;
    for (const Point& q : path.p)
        sum += (q.x - c.x) * (q.x - c.x) + (q.y - c.y) * (q.y - c.y);
    return std::sqrt(sum / Samples);
}

// The path moved onto the target and brought to its size (within a factor of
// two): what is left between them is the difference of their shapes.
Path laidOn(const Path& path, const Path& target)
{
    Path out = movedOnto(path, target);
    const double from = spread(path), to = spread(target);
    const double k = from > 0 ? std::clamp(to / from, 0.5, 2.0) : 1.0;
    const Point c = centroid(target);
    for (Point& q : out.p)
        q = { c.x + (q.x - c.x) * k, c.y + (q.y - c.y) * k };
    return out;
}

// Which way the path turns, as the signed area it closes with the line from
// its end back to its start, over its squared length: about 0.08 for a
// circle, 0.12 for ㄱ, near 0 for a straight or gently curved stroke.
double turning(const Path& path)
{
    if (path.length == 0)
        return 0;
    // Relative to the start, so that where the path lies costs no precision.
    const Point o = path.p[0];
    double area = 0;
    for (std::size_t i = 1; i + 1 < Samples; ++i) {
        const Point a { path.p[i].x - o.x, path.p[i].y - o.y };
        const Point b { path.p[i + 1].x - o.x, path.p[i + 1].y - o.y };
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2 / (path.length * path.length);
}

// The mean of the distances from each path's points to the other path, when
// it is at most `limit`; the one-way mean alone settles most refusals.
std::optional<double> closeness(const Path& a, const Path& b, double limit)
{
    const double there = meanDistance(a, b, limit);
    if (there > limit)
        return std::nullopt;
    const double both = (there + meanDistance(b, a, 2 * limit - there)) / 2;
    if (both > limit)
        return std::nullopt;
    return both;
}

class Judge
{
public:
    explicit Judge(double leniency)
        : m_ends(EndTolerance * leniency)
        , m_path(PathTolerance * leniency)
        , m_shape(ShapeTolerance * leniency)
        , m_direction(std::max(LeastAgreement, 1 - DirectionSlack * leniency))
    { }

    // How far the drawn path is from the expected one when it fits;
    // nothing when it does not. The cheap tests come first.
    std::optional<double> fit(const Path& drawn, const Path& expected) const
    {
        const double ends = std::max(distance(drawn.p.front(), expected.p.front()),
            distance(drawn.p.back(), expected.p.back()));
        if (ends > m_ends || directionAgreement(drawn, expected) < m_direction)
            return std::nullopt;
        if (const double turn = turning(expected);
            std::abs(turn) > Turning && turning(drawn) * (turn > 0 ? 1 : -1) < -Turning / 2)
            return std::nullopt;
        const std::optional<double> path = closeness(drawn, expected, m_path);
        if (!path || !closeness(laidOn(drawn, expected), expected, m_shape))
            return std::nullopt;
        return ends + *path;
    }

private:
    double m_ends;
    double m_path;
    double m_shape;
    double m_direction;
};

} // namespace

Judgement judgeStroke(std::span<const Point> drawn, std::span<const Stroke> expected,
    std::size_t next, double cellSize, double leniency)
{
    if (next >= expected.size())
        throw std::out_of_range("no stroke due: the letter is complete");
    if (!(cellSize > 0) || !std::isfinite(cellSize) || !(leniency > 0) || !std::isfinite(leniency))
        throw std::invalid_argument("cell size and leniency must be positive numbers");

    const Judgement shapeless { Verdict::WrongShape, next };
    const std::optional<Path> pen = resample(drawn, cellSize);
    if (!pen || pen->length == 0 || pen->length > LongestStroke)
        return shapeless;
    const std::optional<Path> due = resample(expected[next], cellSize);
    if (!due)
        return shapeless;

    const Judge judge(leniency);
    const std::optional<double> dueCost = judge.fit(*pen, *due);

    std::optional<std::size_t> later;
    double laterCost = std::numeric_limits<double>::infinity();
    for (std::size_t k = next + 1; k < expected.size(); ++k) {
        const std::optional<Path> other = resample(expected[k], cellSize);
        if (!other)
            continue;
        if (const std::optional<double> cost = judge.fit(*pen, *other); cost && *cost < laterCost) {
            later = k;
            laterCost = *cost;
        }
    }
    if (dueCost && !(later && laterCost + OrderMargin < *dueCost))
        return { Verdict::Accepted, next };
    if (later)
        return { Verdict::OutOfOrder, *later };
    const Path back = reversed(*pen);
    if (judge.fit(back, *due))
        return { Verdict::WrongDirection, next };
    if (judge.fit(movedOnto(*pen, *due), *due) || judge.fit(movedOnto(back, *due), *due))
        return { Verdict::WrongPlace, next };
    return shapeless;
}

} // namespace strokes
