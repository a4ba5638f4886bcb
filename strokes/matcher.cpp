// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "strokes/matcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <optional>
#include <stdexcept>

namespace strokes {

namespace {

constexpr int Samples = 32;
// Longer than this many cell sides, a drawn path is no stroke at all.
constexpr double LongestStroke = 1000;
// Directions are compared over chords of this many sample steps, so that a
// trembling hand's small hooks do not count as turns.
constexpr int Chord = 6;
// A stroke that turns at least this much (see turning()) must not be drawn
// turning the other way by half as much: a loop drawn the other way round is
// its mirror image, close to it everywhere.
constexpr double Turning = 0.05;
// Rotation a single stroke may have against its frame, and the frame against
// the cell.
constexpr double StrokeRotation = 15 * std::numbers::pi / 180;
constexpr double FrameRotation = 12 * std::numbers::pi / 180;
// The letter's size the first stroke may imply, over the model's, at
// ふつう's size tolerance: 0.8 e^(±size), 0.51 to 1.25.
constexpr double LooseSize = 0.8;
// Where the letter placed by its first stroke may stand: its centre this far
// from the cell's, its box this far off the cell at most.
constexpr double CentreDrift = 0.25;
constexpr double CellMargin = 0.3;
// The shape's distance is over the stroke's spread, but never a spread
// below this (of the letter): a short bar's trembling is no fault of shape.
constexpr double LeastSpread = 0.1;
// How far back along the expected path the pen may go (of its length, and of
// the letter): a hook is sideways, a back-and-forth goes back.
constexpr double Retreat = 0.2;
constexpr double LeastRetreat = 0.05;
// How much longer than the expected path the drawn one may wind once brought
// to its size (of its length, and of the letter): a zigzag between the right
// ends winds far longer, a trembling hand a little.
constexpr double Winding = 0.3;
constexpr double LeastWinding = 0.2;
// A later stroke beats the one due only when closer by this much (of the
// letter); for the first stroke, whose place is free, by much more.
constexpr double OrderMargin = 0.04;
constexpr double LooseOrderMargin = 0.07;

struct Path
{
    std::array<Point, Samples> p;
    double length = 0;
};

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool finite(const Point& q)
{
    return std::isfinite(q.x) && std::isfinite(q.y);
}

// The points spread evenly along the polyline's length, in cell units,
// skipping points that are not finite. Nothing when no point is left or the
// length overflows.
std::optional<Path> resample(std::span<const Point> points, double scale)
{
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

// The path up to `share` of its length, resampled.
Path prefix(const Path& path, double share)
{
    const double at = share * (Samples - 1);
    const auto whole = static_cast<std::size_t>(at);
    std::vector<Point> points(path.p.begin(), path.p.begin() + std::ptrdiff_t(whole) + 1);
    if (whole + 1 < Samples) {
        const double t = at - static_cast<double>(whole);
        const Point a = path.p[whole], b = path.p[whole + 1];
        points.push_back({ a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t });
    }
    return resample(points, 1).value_or(path);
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

// The length of the resampled path: a hand's jitter between the samples
// does not count.
double sampledLength(const Path& path)
{
    double sum = 0;
    for (std::size_t i = 1; i < Samples; ++i)
        sum += distance(path.p[i - 1], path.p[i]);
    return sum;
}

double spread(const Path& path)
{
    const Point c = centroid(path);
    double sum = 0;
    for (const Point& q : path.p)
        sum += (q.x - c.x) * (q.x - c.x) + (q.y - c.y) * (q.y - c.y);
    return std::sqrt(sum / Samples);
}

// A rotation by `angle`, a scale and a shift: q = scale R(angle) p + shift.
struct Similarity
{
    double scale = 1;
    double angle = 0;
    Point shift { 0, 0 };
    Point inverse(Point q) const
    {
        const double x = (q.x - shift.x) / scale, y = (q.y - shift.y) / scale;
        const double c = std::cos(angle), s = std::sin(angle);
        return { c * x + s * y, -s * x + c * y };
    }
};

// Sums for the least-squares similarity from `from` to `to`: centroids and
// the moments between the centred points. `weight` counts each pair.
struct Moments
{
    double weight = 0;
    Point from { 0, 0 }, to { 0, 0 }; // weighted sums, then centroids
    double dot = 0, cross = 0, norm = 0; // centred sums
    double xx = 0, xy = 0, yy = 0; // of `from`, centred
    double xu = 0, yu = 0, xv = 0, yv = 0; // `from` times `to`, centred
};

template <typename Pairs> Moments momentsOf(const Pairs& pairs)
{
    Moments m;
    for (const auto& [p, q, w] : pairs) {
        m.weight += w;
        m.from.x += w * p.x;
        m.from.y += w * p.y;
        m.to.x += w * q.x;
        m.to.y += w * q.y;
    }
    if (m.weight <= 0)
        return m;
    m.from = { m.from.x / m.weight, m.from.y / m.weight };
    m.to = { m.to.x / m.weight, m.to.y / m.weight };
    for (const auto& [p, q, w] : pairs) {
        const double x = p.x - m.from.x, y = p.y - m.from.y;
        const double u = q.x - m.to.x, v = q.y - m.to.y;
        m.dot += w * (x * u + y * v);
        m.cross += w * (x * v - y * u);
        m.norm += w * (x * x + y * y);
        m.xx += w * x * x;
        m.xy += w * x * y;
        m.yy += w * y * y;
        m.xu += w * x * u;
        m.yu += w * y * u;
        m.xv += w * x * v;
        m.yv += w * y * v;
    }
    return m;
}

// The best similarity for the moments with its rotation within `turn` and
// its scale within [least, most].
Similarity similarityOf(const Moments& m, double turn, double least, double most)
{
    Similarity out;
    out.angle = std::clamp(std::atan2(m.cross, m.dot), -turn, turn);
    const double c = std::cos(out.angle), s = std::sin(out.angle);
    out.scale = m.norm > 1e-12 ? std::clamp((c * m.dot + s * m.cross) / m.norm, least, most) : 1.0;
    out.shift = { m.to.x - out.scale * (c * m.from.x - s * m.from.y),
        m.to.y - out.scale * (s * m.from.x + c * m.from.y) };
    return out;
}

struct Pair
{
    Point from, to;
    double weight;
};

Similarity strokeSimilarity(const Path& expected, const Path& drawn)
{
    std::array<Pair, Samples> pairs;
    for (std::size_t i = 0; i < Samples; ++i)
        pairs[i] = { expected.p[i], drawn.p[i], 1.0 };
    return similarityOf(momentsOf(pairs), StrokeRotation, 0.05, 20);
}

// Dynamic time warping: the mean distance between the paths' points matched
// in order, each point of either matched to at least one of the other.
double warpedDistance(const Path& a, const Path& b)
{
    std::array<double, Samples> row, previous;
    for (std::size_t i = 0; i < Samples; ++i) {
        for (std::size_t j = 0; j < Samples; ++j) {
            const double dx = a.p[i].x - b.p[j].x, dy = a.p[i].y - b.p[j].y;
            const double d = std::sqrt(dx * dx + dy * dy);
            double best;
            if (i == 0 && j == 0)
                best = 0;
            else if (i == 0)
                best = row[j - 1];
            else if (j == 0)
                best = previous[0];
            else
                best = std::min({ previous[j - 1], previous[j], row[j - 1] });
            row[j] = d + best;
        }
        previous = row;
    }
    return previous[Samples - 1] / Samples;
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

// Which way the path turns, as the signed area it closes with the line from
// its end back to its start, over its squared length: about 0.08 for a
// circle, 0.12 for ㄱ, near 0 for a straight or gently curved stroke.
double turning(const Path& path)
{
    if (path.length == 0)
        return 0;
    const Point o = path.p[0];
    double area = 0;
    for (std::size_t i = 1; i + 1 < Samples; ++i) {
        const Point a { path.p[i].x - o.x, path.p[i].y - o.y };
        const Point b { path.p[i + 1].x - o.x, path.p[i + 1].y - o.y };
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2 / (path.length * path.length);
}

// Where along `path` (a share of its length) the point nearest to `q` lies,
// looking only between the shares `from` and `to`.
double along(const Path& path, Point q, double from, double to)
{
    double best = std::numeric_limits<double>::infinity(), at = 0;
    const auto first = static_cast<std::size_t>(std::max(0.0, from) * (Samples - 1));
    const auto last = std::min<std::size_t>(
        Samples - 1, static_cast<std::size_t>(std::ceil(std::min(1.0, to) * (Samples - 1))));
    for (std::size_t i = first; i < last; ++i) {
        const Point a = path.p[i], b = path.p[i + 1];
        const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        const double t
            = len2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
        const double ex = q.x - a.x - t * dx, ey = q.y - a.y - t * dy;
        if (const double d = ex * ex + ey * ey; d < best) {
            best = d;
            at = (static_cast<double>(i) + t) / (Samples - 1);
        }
    }
    return at;
}

// How far the pen went back along the expected path at worst, as a share of
// it. Each point is looked for near where the last one was, so that a loop
// closing on its start (ㅇ) is not taken for a return to it.
double retreat(const Path& drawn, const Path& expected)
{
    constexpr double Window = 0.3;
    double at = along(expected, drawn.p[0], 0, Window);
    double furthest = at, worst = 0;
    for (std::size_t i = 1; i < Samples; ++i) {
        at = along(expected, drawn.p[i], at - Window, at + Window);
        furthest = std::max(furthest, at);
        worst = std::max(worst, furthest - at);
    }
    return worst;
}

class Judge
{
public:
    Judge(const Tolerances& tolerances, std::span<const Path> expected, const Frame& frame,
        double anchor)
        : m_tolerances(tolerances)
        , m_expected(expected)
        , m_frame(frame)
        , m_anchor(anchor)
    {
        for (const Path& s : expected)
            for (const Point& q : s.p) {
                m_box.left = std::min(m_box.left, q.x);
                m_box.top = std::min(m_box.top, q.y);
                m_box.right = std::max(m_box.right, q.x);
                m_box.bottom = std::max(m_box.bottom, q.y);
            }
    }

    struct Fit
    {
        Verdict verdict;
        double cost = 0; // when accepted: how far off, in cell units
    };

    // The drawn path against expected stroke `k`: placed by the frame when
    // strokes are written (`loose` false), else anywhere the letter fits.
    // `quick`: only whether it is accepted matters.
    Fit fit(const Path& drawn, std::size_t k, bool loose, bool quick) const
    {
        const Path target = loose ? m_expected[k] : inFrame(m_expected[k]);
        const double unit = loose ? 1.0 : m_frame.scale();
        const double place = m_tolerances.place * unit;
        if (quick && !loose
            && (distance(drawn.p.front(), target.p.front()) > place
                || distance(drawn.p.back(), target.p.back()) > place))
            return { Verdict::WrongShape };
        // Placed anywhere, a stroke of another size or heading is not this
        // one: cheap to see before the shape is compared.
        if (quick && loose) {
            const double size = spread(drawn) / std::max(spread(target), 1e-9);
            const double least = LooseSize * std::exp(-m_tolerances.size);
            const double most = LooseSize * std::exp(m_tolerances.size);
            if (size < least * 0.8 || size > most * 1.25)
                return { Verdict::WrongShape };
            const Point d { drawn.p.back().x - drawn.p.front().x,
                drawn.p.back().y - drawn.p.front().y };
            const Point e { target.p.back().x - target.p.front().x,
                target.p.back().y - target.p.front().y };
            const double dl = std::hypot(d.x, d.y), el = std::hypot(e.x, e.y);
            if (dl > 0.3 * drawn.length && el > 0.3 * target.length
                && (d.x * e.x + d.y * e.y) < std::cos(2 * StrokeRotation) * dl * el)
                return { Verdict::WrongShape };
        }
        const std::optional<Shape> shape = shapeOf(drawn, target, unit);
        if (!shape) {
            if (quick)
                return { Verdict::WrongShape };
            if (shapeOf(reversed(drawn), target, unit))
                return { Verdict::WrongDirection };
            if (loose || distance(drawn.p.front(), target.p.front()) <= place) {
                if (short_(drawn, target, unit, place))
                    return { Verdict::TooShort };
                if (long_(drawn, target, unit))
                    return { Verdict::TooLong };
            }
            return { Verdict::WrongShape };
        }
        const double size = shape->fit.scale;
        const double least
            = loose ? LooseSize * std::exp(-m_tolerances.size) : std::exp(-m_tolerances.size);
        const double most
            = loose ? LooseSize * std::exp(m_tolerances.size) : std::exp(m_tolerances.size);
        const bool startsRight = distance(drawn.p.front(), target.p.front()) <= place;
        if (size < least)
            return { !loose && startsRight && short_(drawn, target, unit, place)
                    ? Verdict::TooShort
                    : Verdict::TooSmall };
        if (size > most)
            return { Verdict::TooLong };
        if (loose) {
            // The letter placed by this stroke must stand in the cell, and
            // the stroke's own ends where that places them.
            const Similarity& g = shape->fit;
            const double c = std::cos(g.angle), s = std::sin(g.angle);
            const Point middle { (m_box.left + m_box.right) / 2, (m_box.top + m_box.bottom) / 2 };
            const Point placed { g.scale * (c * middle.x - s * middle.y) + g.shift.x,
                g.scale * (s * middle.x + c * middle.y) + g.shift.y };
            if (distance(placed, middle) > CentreDrift)
                return { Verdict::WrongStart };
            for (const Point corner :
                { Point { m_box.left, m_box.top }, Point { m_box.right, m_box.top },
                    Point { m_box.left, m_box.bottom }, Point { m_box.right, m_box.bottom } }) {
                const Point q { g.scale * (c * corner.x - s * corner.y) + g.shift.x,
                    g.scale * (s * corner.x + c * corner.y) + g.shift.y };
                if (q.x < -CellMargin || q.x > 1 + CellMargin || q.y < -CellMargin
                    || q.y > 1 + CellMargin)
                    return { Verdict::WrongStart };
            }
            // Held nearer the model when it is shown behind the grid.
            const double drift = distance(drawn.p.front(), target.p.front());
            if (m_anchor >= 0.5 && drift > 1.5 * m_tolerances.place)
                return { Verdict::WrongStart };
            return { Verdict::Accepted,
                (drift + distance(drawn.p.back(), target.p.back())) / 2 + shape->distance };
        }
        const double start = distance(drawn.p.front(), target.p.front());
        const double end = distance(drawn.p.back(), target.p.back());
        if (start > place)
            return { Verdict::WrongStart };
        if (end > place) {
            if (short_(drawn, target, unit, place))
                return { Verdict::TooShort };
            if (along(target, drawn.p.back(), 0.7, 1.0) >= 0.999 && long_(drawn, target, unit))
                return { Verdict::TooLong };
            return { Verdict::WrongEnd };
        }
        return { Verdict::Accepted, (start + end) / 2 + shape->distance };
    }

private:
    struct Shape
    {
        Similarity fit; // from the expected path onto the drawn one
        double distance; // warped, in cell units
    };

    Path inFrame(Path path) const
    {
        for (Point& q : path.p)
            q = m_frame(q);
        path.length *= m_frame.scale();
        return path;
    }

    // The drawn path's fit to the expected one once place and size are
    // removed: close in order, moving forwards along it, heading its way,
    // turning its way round. Nothing when it does not fit.
    std::optional<Shape> shapeOf(const Path& drawn, const Path& expected, double unit) const
    {
        const Similarity g = strokeSimilarity(expected, drawn);
        Path laid = drawn;
        for (Point& q : laid.p)
            q = g.inverse(q);
        laid.length = drawn.length / g.scale;
        const double measure = std::max(spread(expected), LeastSpread * unit);
        const double warped = warpedDistance(laid, expected);
        if (warped > m_tolerances.shape * measure)
            return std::nullopt;
        if (directionAgreement(laid, expected) < m_tolerances.direction)
            return std::nullopt;
        if (const double turn = turning(expected);
            std::abs(turn) > Turning && turning(laid) * (turn > 0 ? 1 : -1) < -Turning / 2)
            return std::nullopt;
        const double wound = sampledLength(laid), due = sampledLength(expected);
        if (wound > due * (1 + Winding) && (wound - due) * g.scale > LeastWinding * unit)
            return std::nullopt;
        const double back = retreat(laid, expected);
        if (back > Retreat && back * expected.length > LeastRetreat * unit)
            return std::nullopt;
        return Shape { g, warped * g.scale };
    }

    // Begun right and stopped on the way: the drawn path fits the expected
    // one up to where the pen stopped, and that is well short of its end.
    bool short_(const Path& drawn, const Path& expected, double unit, double place) const
    {
        const double stop = along(expected, drawn.p.back(), 0, 1);
        if (stop < 0.1 || stop > 0.85)
            return false;
        const Path part = prefix(expected, stop);
        return distance(drawn.p.back(), part.p.back()) <= place
            && shapeOf(drawn, part, unit).has_value();
    }

    // Begun right and drawn on: a part of the drawn path fits the whole, and
    // the rest goes on from its end (not back along it, as a Z does).
    bool long_(const Path& drawn, const Path& expected, double unit) const
    {
        const double stop = along(drawn, expected.p.back(), 0.3, 1);
        if (stop > 0.85)
            return false;
        for (auto i = static_cast<std::size_t>(std::ceil(stop * (Samples - 1))); i < Samples; ++i)
            if (along(expected, drawn.p[i], 0, 1) < 0.8)
                return false;
        return shapeOf(prefix(drawn, stop), expected, unit).has_value();
    }

    Tolerances m_tolerances;
    std::span<const Path> m_expected;
    Frame m_frame;
    double m_anchor;
    Box m_box { std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity() };
};

Frame frameOf(std::span<const Path> expected, std::span<const Path> written, double anchor)
{
    std::vector<Pair> pairs;
    const std::size_t n = std::min(expected.size(), written.size());
    if (n == 0)
        return {};
    pairs.reserve(2 * n * Samples);
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t i = 0; i < Samples; ++i) {
            pairs.push_back({ expected[k].p[i], written[k].p[i], 1.0 });
            if (anchor > 0)
                pairs.push_back({ expected[k].p[i], expected[k].p[i], anchor });
        }
    const Moments m = momentsOf(pairs);
    const Similarity g = similarityOf(m, FrameRotation, 0.5, 1.25);
    // The slant: a least-squares linear part held to the similarity by a
    // ridge as strong as the strokes' own spread, so that strokes that all
    // run one way (a first bar) leave the other direction to the similarity.
    const double c = std::cos(g.angle) * g.scale, s = std::sin(g.angle) * g.scale;
    const double ridge = (m.xx + m.yy) / 2;
    const double a11 = m.xx + ridge, a12 = m.xy, a22 = m.yy + ridge;
    const double det = a11 * a22 - a12 * a12;
    Frame f;
    if (det > 1e-12) {
        // Rows of the linear part: [a b] from x' = a x + b y, [c d] likewise.
        const double r1 = m.xu + ridge * c, r2 = m.yu + ridge * -s;
        const double q1 = m.xv + ridge * s, q2 = m.yv + ridge * c;
        f.a = (a22 * r1 - a12 * r2) / det;
        f.b = (a11 * r2 - a12 * r1) / det;
        f.c = (a22 * q1 - a12 * q2) / det;
        f.d = (a11 * q2 - a12 * q1) / det;
    } else {
        f.a = c, f.b = -s, f.c = s, f.d = c;
    }
    // Kept to the bounds of the similarity's size.
    if (const double k = f.scale(); !(k >= 0.5 && k <= 1.25)) {
        f.a = c, f.b = -s, f.c = s, f.d = c;
    }
    f.e = m.to.x - (f.a * m.from.x + f.b * m.from.y);
    f.f = m.to.y - (f.c * m.from.x + f.d * m.from.y);
    return f;
}

} // namespace

std::string_view verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Accepted:
        return "accepted";
    case Verdict::WrongStart:
        return "start";
    case Verdict::WrongEnd:
        return "end";
    case Verdict::WrongDirection:
        return "direction";
    case Verdict::TooShort:
        return "short";
    case Verdict::TooLong:
        return "long";
    case Verdict::TooSmall:
        return "small";
    case Verdict::WrongShape:
        return "shape";
    case Verdict::OutOfOrder:
        return "order";
    }
    return "shape";
}

Tolerances tolerancesFor(Strictness strictness)
{
    switch (strictness) {
    case Strictness::Gentle:
        return { 0.2, 0.6, 0.33, 0.25 };
    case Strictness::Strict:
        return { 0.1, 0.3, 0.17, 0.55 };
    case Strictness::Normal:
        break;
    }
    return { 0.15, 0.45, 0.25, 0.4 };
}

double Frame::scale() const
{
    return std::sqrt(std::abs(a * d - b * c));
}

Frame fitFrame(
    std::span<const Stroke> expected, std::span<const std::vector<Point>> written, double anchor)
{
    std::vector<Path> model, drawn;
    for (std::size_t k = 0; k < std::min(expected.size(), written.size()); ++k) {
        const std::optional<Path> e = resample(expected[k], 1), w = resample(written[k], 1);
        if (e && w && w->length > 0 && w->length <= LongestStroke) {
            model.push_back(*e);
            drawn.push_back(*w);
        }
    }
    return frameOf(model, drawn, anchor);
}

Judgement judgeStroke(std::span<const Point> drawn, std::span<const Stroke> expected,
    std::size_t next, std::span<const std::vector<Point>> written, const JudgeOptions& options)
{
    if (next >= expected.size())
        throw std::out_of_range("no stroke due: the letter is complete");
    if (written.size() < next)
        throw std::out_of_range("the strokes before the one due are not all written");
    const double cell = options.cellSize;
    if (!(cell > 0) || !std::isfinite(cell))
        throw std::invalid_argument("the cell size must be a positive number");

    const Judgement shapeless { Verdict::WrongShape, next };
    const std::optional<Path> pen = resample(drawn, cell);
    if (!pen || pen->length == 0 || pen->length > LongestStroke)
        return shapeless;

    std::vector<Path> model;
    model.reserve(expected.size());
    for (const Stroke& s : expected)
        model.push_back(resample(s, cell).value_or(Path {}));
    std::vector<Path> before;
    for (std::size_t k = 0; k < next; ++k) {
        const std::optional<Path> w = resample(written[k], cell);
        if (w && w->length > 0 && w->length <= LongestStroke)
            before.push_back(*w);
        else
            before.push_back(model[k]); // a stroke written as nothing: take the model's
    }
    const double anchor = std::isfinite(options.anchor) ? std::max(0.0, options.anchor) : 0.0;
    const Frame frame = frameOf(std::span(model).first(next), before, anchor);
    const bool loose = next == 0;
    const Judge judge(options.tolerances, model, frame, anchor);

    const Judge::Fit due = judge.fit(*pen, next, loose, false);
    const double margin = loose ? LooseOrderMargin : OrderMargin * frame.scale();
    std::optional<std::size_t> later;
    double laterCost = std::numeric_limits<double>::infinity();
    for (std::size_t k = next + 1; k < expected.size(); ++k) {
        const Judge::Fit other = judge.fit(*pen, k, loose, true);
        if (other.verdict == Verdict::Accepted && other.cost < laterCost) {
            later = k;
            laterCost = other.cost;
        }
    }
    if (due.verdict == Verdict::Accepted && !(later && laterCost + margin < due.cost))
        return { Verdict::Accepted, next };
    if (later)
        return { Verdict::OutOfOrder, *later };
    return { due.verdict, next };
}

} // namespace strokes
