// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "tools/assetgen/strokes.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

// A closed ellipse written as Korean hands write ㅇ: from the top,
// anticlockwise (towards the left first), back to the top.
Stroke ellipse(double cx, double cy, double rx, double ry)
{
    Stroke s;
    constexpr int Steps = 32;
    // Runs up to and including Steps, giving 33 points, the last of which falls on the first again
    // and closes the ring.
    for (int i = 0; i <= Steps; ++i) {
        const double a = 2 * std::numbers::pi * i / Steps;
        // y grows downwards, so subtracting the cosine starts at the top, and subtracting the sine
        // goes left first. For "q" the quarter points are (0.5, 0.06), (0.06, 0.5), (0.5, 0.94)
        // and (0.94, 0.5).
        s.push_back({ cx - rx * std::sin(a), cy - ry * std::cos(a) });
    }
    return s;
}

// Each row is a stem and its strokes; each stroke is a chain of points joined by straight lines. A
// corner inside one chain is written without lifting the pen: "g" is a single stroke, right along
// y = 0.07 and then down at x = 0.91. A new chain lifts the pen, even where it starts at a point
// already drawn, as the second stroke of "m" does. Curves such as those of "s" are approximated by
// a few points, so adding points smooths them without changing the stroke count.
std::vector<LetterStrokes> makeTable()
{
    return {
        // Vowels: long strokes top to bottom and left to right; the short
        // branch comes after the stem it leaves and before the stem it meets.
        { "i", { { { 0.5, 0.0 }, { 0.5, 1.0 } } } },
        { "a", { { { 0.16, 0.0 }, { 0.16, 1.0 } }, { { 0.16, 0.47 }, { 1.0, 0.47 } } } },
        { "ae",
            { { { 0.11, 0.02 }, { 0.11, 0.96 } }, { { 0.11, 0.47 }, { 0.89, 0.47 } },
                { { 0.89, 0.0 }, { 0.89, 1.0 } } } },
        { "eo", { { { 0.0, 0.45 }, { 0.87, 0.45 } }, { { 0.87, 0.0 }, { 0.87, 1.0 } } } },
        { "e",
            { { { 0.0, 0.43 }, { 0.53, 0.43 } }, { { 0.53, 0.02 }, { 0.53, 0.96 } },
                { { 0.92, 0.0 }, { 0.92, 1.0 } } } },
        { "eu", { { { 0.0, 0.5 }, { 1.0, 0.5 } } } },
        { "o", { { { 0.5, 0.0 }, { 0.5, 0.86 } }, { { 0.0, 0.92 }, { 1.0, 0.92 } } } },
        { "u", { { { 0.0, 0.08 }, { 1.0, 0.08 } }, { { 0.5, 0.12 }, { 0.5, 1.0 } } } },

        // Consonants in chart order.
        { "g", { { { 0.0, 0.07 }, { 0.91, 0.07 }, { 0.91, 1.0 } } } },
        { "n", { { { 0.08, 0.0 }, { 0.08, 0.92 }, { 1.0, 0.92 } } } },
        { "d",
            { { { 0.02, 0.08 }, { 1.0, 0.08 } },
                { { 0.08, 0.1 }, { 0.08, 0.92 }, { 1.0, 0.92 } } } },
        { "r",
            { { { 0.02, 0.07 }, { 0.92, 0.07 }, { 0.92, 0.5 } }, { { 0.08, 0.5 }, { 0.92, 0.5 } },
                { { 0.08, 0.52 }, { 0.08, 0.93 }, { 1.0, 0.93 } } } },
        { "m",
            { { { 0.07, 0.05 }, { 0.07, 0.95 } },
                { { 0.07, 0.05 }, { 0.93, 0.05 }, { 0.93, 0.95 } },
                { { 0.07, 0.95 }, { 0.93, 0.95 } } } },
        { "b",
            { { { 0.07, 0.0 }, { 0.07, 0.95 } }, { { 0.93, 0.0 }, { 0.93, 0.95 } },
                { { 0.07, 0.39 }, { 0.93, 0.39 } }, { { 0.07, 0.93 }, { 0.93, 0.93 } } } },
        { "s",
            { { { 0.5, 0.02 }, { 0.46, 0.35 }, { 0.3, 0.7 }, { 0.02, 0.97 } },
                { { 0.52, 0.42 }, { 0.72, 0.72 }, { 0.98, 0.93 } } } },
        { "q", { ellipse(0.5, 0.5, 0.44, 0.44) } },
        { "j",
            { { { 0.1, 0.07 }, { 0.8, 0.07 }, { 0.55, 0.48 }, { 0.25, 0.78 }, { 0.02, 0.95 } },
                { { 0.5, 0.52 }, { 0.75, 0.76 }, { 0.98, 0.93 } } } },
        { "c",
            { { { 0.3, 0.04 }, { 0.63, 0.04 } },
                { { 0.07, 0.3 }, { 0.86, 0.3 }, { 0.74, 0.5 }, { 0.5, 0.72 }, { 0.25, 0.86 },
                    { 0.02, 0.95 } },
                { { 0.53, 0.66 }, { 0.76, 0.81 }, { 0.98, 0.94 } } } },
        { "k",
            { { { 0.0, 0.05 }, { 0.91, 0.05 }, { 0.91, 1.0 } },
                { { 0.02, 0.5 }, { 0.91, 0.5 } } } },
        { "t",
            { { { 0.06, 0.06 }, { 1.0, 0.06 } }, { { 0.06, 0.5 }, { 0.95, 0.5 } },
                { { 0.06, 0.08 }, { 0.06, 0.93 }, { 1.0, 0.93 } } } },
        // Top bar, the two posts, the bottom bar.
        { "p",
            { { { 0.04, 0.06 }, { 0.96, 0.06 } }, { { 0.3, 0.08 }, { 0.3, 0.92 } },
                { { 0.7, 0.08 }, { 0.7, 0.92 } }, { { 0.0, 0.94 }, { 1.0, 0.94 } } } },
        { "h",
            { { { 0.3, 0.04 }, { 0.7, 0.04 } }, { { 0.0, 0.26 }, { 1.0, 0.26 } },
                ellipse(0.5, 0.69, 0.345, 0.27) } },
    };
}

} // namespace

// Built on the first call and kept until the program ends, so references into it stay valid. C++
// makes this first construction happen once even when several threads call together.
const std::vector<LetterStrokes>& strokeTable()
{
    static const std::vector<LetterStrokes> table = makeTable();
    return table;
}

// Searches the table in order and returns a reference into it, not a copy. The stems are compared
// by their characters and case matters, so "G" does not find "g". An unknown stem throws instead
// of giving an empty list, so a caller that gets a result has at least one stroke to draw.
const std::vector<Stroke>& strokesOf(std::string_view stem)
{
    for (const LetterStrokes& l : strokeTable())
        if (stem == l.stem)
            return l.strokes;
    // The view is copied into a string because it need not end in a null character and cannot be
    // joined to the literal directly.
    throw std::out_of_range("no strokes for " + std::string(stem));
}

} // namespace assetgen
