// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "strokes/strokes.h"

#include "strokes/forms.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>
#include <string>

namespace strokes {

namespace {

using Strokes = std::vector<Stroke>;

// A closed ellipse written as Korean hands write ㅇ: from the top,
// anticlockwise (towards the left first), back to the top.
Stroke ellipse(double cx, double cy, double rx, double ry)
{
    Stroke s;
    constexpr int Steps = 32;
    for (int i = 0; i <= Steps; ++i) {
        const double a = 2 * std::numbers::pi * i / Steps;
        s.push_back({ cx - rx * std::sin(a), cy - ry * std::cos(a) });
    }
    return s;
}

// Letters written one after the other, each in its part of the box.
Strokes join(std::initializer_list<Strokes> parts)
{
    Strokes all;
    for (const Strokes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The shapes several letters share, made on first use so that the table
// never depends on the order in which static objects are made.
struct Shapes
{
    // Vowels: long strokes top to bottom and left to right; a short stroke comes
    // after the stem it leaves and before the stem it meets.
    const Strokes I = { { { 0.5, 0.0 }, { 0.5, 1.0 } } };
    const Strokes A = { { { 0.16, 0.0 }, { 0.16, 1.0 } }, { { 0.16, 0.47 }, { 1.0, 0.47 } } };
    const Strokes Ae = { { { 0.11, 0.02 }, { 0.11, 0.96 } }, { { 0.11, 0.47 }, { 0.89, 0.47 } },
        { { 0.89, 0.0 }, { 0.89, 1.0 } } };
    const Strokes Eo = { { { 0.0, 0.45 }, { 0.87, 0.45 } }, { { 0.87, 0.0 }, { 0.87, 1.0 } } };
    const Strokes E = { { { 0.0, 0.43 }, { 0.53, 0.43 } }, { { 0.53, 0.02 }, { 0.53, 0.96 } },
        { { 0.92, 0.0 }, { 0.92, 1.0 } } };
    const Strokes Eu = { { { 0.0, 0.5 }, { 1.0, 0.5 } } };
    const Strokes O = { { { 0.5, 0.0 }, { 0.5, 0.86 } }, { { 0.0, 0.92 }, { 1.0, 0.92 } } };
    const Strokes U = { { { 0.0, 0.08 }, { 1.0, 0.08 } }, { { 0.5, 0.12 }, { 0.5, 1.0 } } };

    // In ㅝ and ㅞ the short bar of ㅓ and ㅔ sits low, beside ㅜ's stem and
    // below the end of its bar.
    const Strokes EoAfterU
        = { { { 0.0, 0.687 }, { 0.87, 0.687 } }, { { 0.87, 0.0 }, { 0.87, 1.0 } } };
    const Strokes EAfterU = { { { 0.0, 0.687 }, { 0.53, 0.687 } },
        { { 0.53, 0.02 }, { 0.53, 0.96 } }, { { 0.92, 0.0 }, { 0.92, 1.0 } } };

    const Strokes G = { { { 0.0, 0.07 }, { 0.91, 0.07 }, { 0.91, 1.0 } } };
    const Strokes D
        = { { { 0.02, 0.08 }, { 1.0, 0.08 } }, { { 0.08, 0.1 }, { 0.08, 0.92 }, { 1.0, 0.92 } } };
    const Strokes B = { { { 0.07, 0.0 }, { 0.07, 0.95 } }, { { 0.93, 0.0 }, { 0.93, 0.95 } },
        { { 0.07, 0.39 }, { 0.93, 0.39 } }, { { 0.07, 0.93 }, { 0.93, 0.93 } } };

    // ㄱ with a vowel on its right, as in 가 and 기: the stem sweeps down to the
    // lower left instead of falling straight.
    const Strokes GSwept = { { { 0.0, 0.04 }, { 0.93, 0.04 }, { 0.9, 0.32 }, { 0.78, 0.55 },
        { 0.55, 0.76 }, { 0.26, 0.92 }, { 0.0, 1.0 } } };
};

const Shapes& shapes()
{
    static const Shapes made;
    return made;
}

std::vector<Letter> makeTable()
{
    const Shapes& s = shapes();
    const Strokes K = { s.G[0], { { 0.02, 0.5 }, { 0.91, 0.5 } } };
    return {
        { "i", U'ㅣ', 0.075, s.I },
        { "a", U'ㅏ', 0.241, s.A },
        { "ae", U'ㅐ', 0.347, s.Ae },
        { "eo", U'ㅓ', 0.286, s.Eo },
        { "e", U'ㅔ', 0.447, s.E },
        { "eu", U'ㅡ', 14.3, s.Eu },
        { "o", U'ㅗ', 2.252, s.O },
        { "u", U'ㅜ', 1.819, s.U },

        // Consonants in chart order.
        { "g", U'ㄱ', 1.073, s.G },
        { "n", U'ㄴ', 1.123, { { { 0.08, 0.0 }, { 0.08, 0.92 }, { 1.0, 0.92 } } } },
        { "d", U'ㄷ', 1.181, s.D },
        { "r", U'ㄹ', 1.124,
            { { { 0.02, 0.07 }, { 0.92, 0.07 }, { 0.92, 0.5 } }, { { 0.08, 0.5 }, { 0.92, 0.5 } },
                { { 0.08, 0.52 }, { 0.08, 0.93 }, { 1.0, 0.93 } } } },
        { "m", U'ㅁ', 1.175,
            { { { 0.07, 0.05 }, { 0.07, 0.95 } },
                { { 0.07, 0.05 }, { 0.93, 0.05 }, { 0.93, 0.95 } },
                { { 0.07, 0.95 }, { 0.93, 0.95 } } } },
        { "b", U'ㅂ', 1.139, s.B },
        { "s", U'ㅅ', 1.2,
            { { { 0.5, 0.02 }, { 0.46, 0.35 }, { 0.3, 0.7 }, { 0.02, 0.97 } },
                { { 0.52, 0.42 }, { 0.72, 0.72 }, { 0.98, 0.93 } } } },
        { "q", U'ㅇ', 1.05, { ellipse(0.5, 0.5, 0.44, 0.44) } },
        { "j", U'ㅈ', 1.375,
            { { { 0.1, 0.07 }, { 0.8, 0.07 }, { 0.55, 0.48 }, { 0.25, 0.78 }, { 0.02, 0.95 } },
                { { 0.5, 0.52 }, { 0.75, 0.76 }, { 0.98, 0.93 } } } },
        { "c", U'ㅊ', 1.132,
            { { { 0.3, 0.04 }, { 0.63, 0.04 } },
                { { 0.07, 0.3 }, { 0.86, 0.3 }, { 0.74, 0.5 }, { 0.5, 0.72 }, { 0.25, 0.86 },
                    { 0.02, 0.95 } },
                { { 0.53, 0.66 }, { 0.76, 0.81 }, { 0.98, 0.94 } } } },
        { "k", U'ㅋ', 1.053, K },
        { "t", U'ㅌ', 1.15,
            { { { 0.06, 0.06 }, { 1.0, 0.06 } }, { { 0.06, 0.5 }, { 0.95, 0.5 } },
                { { 0.06, 0.08 }, { 0.06, 0.93 }, { 1.0, 0.93 } } } },
        // Top bar, the two posts, the bottom bar.
        { "p", U'ㅍ', 1.281,
            { { { 0.04, 0.06 }, { 0.96, 0.06 } }, { { 0.3, 0.08 }, { 0.3, 0.92 } },
                { { 0.7, 0.08 }, { 0.7, 0.92 } }, { { 0.0, 0.94 }, { 1.0, 0.94 } } } },
        { "h", U'ㅎ', 1.026,
            { { { 0.3, 0.04 }, { 0.7, 0.04 } }, { { 0.0, 0.26 }, { 1.0, 0.26 } },
                ellipse(0.5, 0.69, 0.345, 0.27) } },

        // The y-vowels: the vowel's short stroke doubled. ㅑ keeps ㅏ's order
        // (stem, then what leaves it); in ㅕ ㅛ ㅖ the short strokes meet the
        // stem and come first; in ㅒ they leave one stem and meet the other.
        { "ya", U'ㅑ', 0.241,
            { s.A[0], { { 0.16, 0.338 }, { 1.0, 0.338 } }, { { 0.16, 0.63 }, { 1.0, 0.63 } } } },
        { "yeo", U'ㅕ', 0.294,
            { { { 0.0, 0.335 }, { 0.87, 0.335 } }, { { 0.0, 0.612 }, { 0.87, 0.612 } }, s.Eo[1] } },
        { "yo", U'ㅛ', 2.258,
            { { { 0.324, 0.0 }, { 0.324, 0.86 } }, { { 0.667, 0.0 }, { 0.667, 0.86 } }, s.O[1] } },
        { "yu", U'ㅠ', 1.792,
            { { { 0.0, 0.062 }, { 1.0, 0.062 } }, { { 0.315, 0.11 }, { 0.315, 1.0 } },
                { { 0.687, 0.11 }, { 0.687, 1.0 } } } },
        { "yae", U'ㅒ', 0.347,
            { { { 0.1, 0.02 }, { 0.1, 0.96 } }, { { 0.1, 0.342 }, { 0.9, 0.342 } },
                { { 0.1, 0.592 }, { 0.9, 0.592 } }, { { 0.9, 0.0 }, { 0.9, 1.0 } } } },
        { "ye", U'ㅖ', 0.444,
            { { { 0.0, 0.344 }, { 0.486, 0.344 } }, { { 0.0, 0.63 }, { 0.486, 0.63 } },
                { { 0.486, 0.02 }, { 0.486, 0.96 } }, { { 0.92, 0.0 }, { 0.92, 1.0 } } } },

        // The w-vowels and ㅢ: the two vowels in writing order, each where
        // NanumGothic Bold draws it in the compound.
        { "wa", U'ㅘ', 0.922,
            join(
                { placed(s.O, { 0.0, 0.4, 0.66, 0.77 }), placed(s.A, { 0.737, 0.0, 1.0, 1.0 }) }) },
        { "wae", U'ㅙ', 0.873,
            join({ placed(s.O, { 0.0, 0.4, 0.66, 0.764 }),
                placed(s.Ae, { 0.685, 0.0, 0.993, 1.0 }) }) },
        { "oe", U'ㅚ', 0.8,
            join(
                { placed(s.O, { 0.0, 0.4, 0.86, 0.78 }), placed(s.I, { 0.906, 0.0, 1.0, 1.0 }) }) },
        { "wo", U'ㅝ', 0.826,
            join({ placed(s.U, { 0.0, 0.477, 0.818, 0.955 }),
                placed(s.EoAfterU, { 0.637, 0.0, 1.0, 1.0 }) }) },
        { "we", U'ㅞ', 0.885,
            join({ placed(s.U, { 0.0, 0.47, 0.64, 0.955 }),
                placed(s.EAfterU, { 0.448, 0.0, 1.0, 1.0 }) }) },
        { "wi", U'ㅟ', 0.826,
            join({ placed(s.U, { 0.0, 0.477, 0.818, 0.955 }),
                placed(s.I, { 0.91, 0.0, 1.0, 1.0 }) }) },
        { "ui", U'ㅢ', 0.826,
            join({ placed(s.Eu, { 0.0, 0.634, 0.8, 0.734 }),
                placed(s.I, { 0.91, 0.0, 1.0, 1.0 }) }) },

        // The tense consonants: the plain letter twice, left then right.
        { "gg", U'ㄲ', 1.378,
            join({ placed(s.G, { 0.0, 0.0, 0.446, 1.0 }),
                placed(s.G, { 0.537, 0.0, 0.983, 1.0 }) }) },
        { "dd", U'ㄸ', 1.467,
            join({ placed(s.D, { 0.023, 0.0, 0.455, 1.0 }),
                placed(s.D, { 0.52, 0.0, 0.99, 1.0 }) }) },
        { "bb", U'ㅃ', 1.335,
            join({ placed(s.B, { 0.025, 0.0, 0.424, 1.0 }),
                placed(s.B, { 0.576, 0.0, 0.975, 1.0 }) }) },
        // In ㅆ and ㅉ the two halves differ: the left one is smaller and
        // higher, and the right one's sweep reaches under it.
        { "ss", U'ㅆ', 1.437,
            { { { 0.336, 0.0 }, { 0.318, 0.2 }, { 0.3, 0.4 }, { 0.233, 0.5 }, { 0.181, 0.6 },
                  { 0.112, 0.7 }, { 0.04, 0.82 } },
                { { 0.32, 0.44 }, { 0.41, 0.51 }, { 0.5, 0.6 }, { 0.53, 0.64 } },
                { { 0.695, 0.0 }, { 0.68, 0.2 }, { 0.672, 0.4 }, { 0.62, 0.5 }, { 0.58, 0.6 },
                    { 0.538, 0.7 }, { 0.486, 0.8 }, { 0.416, 0.9 }, { 0.39, 0.98 } },
                { { 0.69, 0.44 }, { 0.756, 0.5 }, { 0.827, 0.6 }, { 0.914, 0.7 },
                    { 0.96, 0.75 } } } },
        { "jj", U'ㅉ', 1.524,
            { { { 0.07, 0.06 }, { 0.44, 0.06 }, { 0.4, 0.2 }, { 0.32, 0.4 }, { 0.2, 0.6 },
                  { 0.14, 0.7 }, { 0.04, 0.82 } },
                { { 0.3, 0.47 }, { 0.436, 0.6 }, { 0.53, 0.7 } },
                { { 0.53, 0.06 }, { 0.86, 0.06 }, { 0.815, 0.2 }, { 0.741, 0.4 }, { 0.648, 0.6 },
                    { 0.58, 0.7 }, { 0.534, 0.8 }, { 0.463, 0.9 }, { 0.44, 0.97 } },
                { { 0.72, 0.5 }, { 0.773, 0.6 }, { 0.86, 0.7 }, { 0.934, 0.8 },
                    { 0.97, 0.83 } } } },
    };
}

} // namespace

const std::vector<Letter>& letters()
{
    static const std::vector<Letter> table = makeTable();
    return table;
}

const Letter* findLetter(std::string_view stem)
{
    for (const Letter& l : letters())
        if (l.stem == stem)
            return &l;
    return nullptr;
}

const Letter* findLetter(char32_t jamo)
{
    for (const Letter& l : letters())
        if (l.jamo == jamo)
            return &l;
    return nullptr;
}

const std::vector<Stroke>& strokesOf(std::string_view stem)
{
    if (const Letter* l = findLetter(stem))
        return l->strokes;
    throw std::out_of_range("no strokes for " + std::string(stem));
}

double lengthOf(std::span<const Point> points)
{
    double total = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    return total;
}

StrokePart partOf(std::span<const Point> stroke, double fraction)
{
    StrokePart part { {}, { 1, 0 } };
    if (stroke.empty())
        return part;
    part.points.push_back(stroke[0]);
    double left = std::clamp(fraction, 0.0, 1.0) * lengthOf(stroke);
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const Point a = stroke[i - 1], b = stroke[i];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length <= 0)
            continue;
        part.heading = { (b.x - a.x) / length, (b.y - a.y) / length };
        if (left <= length) {
            part.points.push_back(
                { a.x + (b.x - a.x) * (left / length), a.y + (b.y - a.y) * (left / length) });
            return part;
        }
        part.points.push_back(b);
        left -= length;
    }
    return part;
}

std::vector<Point> evenly(const Stroke& stroke, int count)
{
    std::vector<Point> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        out.push_back(partOf(stroke, static_cast<double>(k) / (count - 1)).points.back());
    return out;
}

std::vector<Stroke> placed(const std::vector<Stroke>& strokes, const Box& box)
{
    std::vector<Stroke> out;
    out.reserve(strokes.size());
    const double w = box.right - box.left;
    const double h = box.bottom - box.top;
    for (const Stroke& s : strokes) {
        Stroke& p = out.emplace_back();
        p.reserve(s.size());
        for (const Point& pt : s)
            p.push_back({ box.left + pt.x * w, box.top + pt.y * h });
    }
    return out;
}

namespace detail {

const std::vector<Stroke>& formOf(char32_t jamo, Position position)
{
    const Shapes& shape = shapes();
    const Strokes& GSwept = shape.GSwept;
    static const Strokes gg
        = join({ placed(GSwept, { 0.0, 0.0, 0.5, 0.86 }), placed(GSwept, { 0.5, 0.0, 1.0, 1.0 }) });
    static const Strokes k = { GSwept[0], { { 0.0, 0.4 }, { 0.86, 0.4 } } };
    if (position == Position::BeforeRightVowel) {
        if (jamo == U'ㄱ')
            return GSwept;
        if (jamo == U'ㅋ')
            return k;
        if (jamo == U'ㄲ')
            return gg;
    }
    if (position == Position::AfterU) {
        if (jamo == U'ㅓ')
            return shape.EoAfterU;
        if (jamo == U'ㅔ')
            return shape.EAfterU;
    }
    if (const Letter* l = findLetter(jamo))
        return l->strokes;
    throw std::out_of_range("no strokes for " + codePointName(jamo));
}

std::string codePointName(char32_t c)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

} // namespace detail

} // namespace strokes
