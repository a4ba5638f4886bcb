// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "strokes/strokes.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace strokes {

// What the judge found, each refusal named for the test that failed.
enum class Verdict {
    Accepted,
    WrongStart, // begun away from where the stroke begins
    WrongEnd, // ended away from where it ends, neither short of it nor past it
    WrongDirection, // the stroke drawn from its end to its start
    TooShort, // begun right, stopped on the way
    TooLong, // begun right, drawn on past the end
    TooSmall, // the stroke's shape, drawn much smaller than the letter needs
    WrongShape, // another shape, a scribble, a pen going back and forth
    OutOfOrder, // a later stroke of the letter, drawn before the one due
};

// "start", "end", "direction", "short", "long", "small", "shape", "order"
// ("accepted" for Accepted): the names the command-line judge writes.
std::string_view verdictName(Verdict verdict);

struct Judgement
{
    Verdict verdict;
    // The stroke the drawn one was judged against: the one due, or for
    // OutOfOrder the later stroke it matches.
    std::size_t stroke;
};

// How far a stroke may stray, each test on its own. Distances are fractions
// of the letter as the learner writes it (the cell's side times the scale of
// the learner's frame).
struct Tolerances
{
    double place; // start and end of a stroke from where the frame puts them
    double size; // |log| of the stroke's size over what the frame expects
    double shape; // order-aware distance once place and size are removed
    double direction; // the least mean cosine between drawn and expected heading
};

enum class Strictness { Gentle, Normal, Strict }; // やさしい, ふつう, きびしい
Tolerances tolerancesFor(Strictness strictness);

struct JudgeOptions
{
    double cellSize = 1; // the writing cell's side in the units of the points
    Tolerances tolerances = tolerancesFor(Strictness::Normal);
    // How strongly the learner's frame is held to the model: near 0 when
    // nothing is shown and the learner places the letter freely, 1 when the
    // model is shown behind the grid and the letter is traced over it.
    double anchor = 0.05;
};

// Where, how large, how turned and slanted the learner writes: an affine map
// from the model's cell to the learner's, x' = a x + b y + e, y' = c x + d y + f.
struct Frame
{
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Point operator()(Point p) const { return { a * p.x + b * p.y + e, c * p.x + d * p.y + f }; }
    double scale() const; // the square root of the area ratio
};

// The frame that maps the expected strokes 0..written.size()-1 best onto the
// written ones (both in cell units), held to the identity by `anchor`: a
// similarity (place, size, rotation within 12°) refined by a little slant
// where the strokes written so far span both directions. The identity when
// nothing is written.
Frame fitFrame(
    std::span<const Stroke> expected, std::span<const std::vector<Point>> written, double anchor);

// Judges a stroke the learner drew against stroke `next` of `expected` (all
// strokes of the letter or syllable in writing order, as cellStrokes gives
// them, in the same units as `drawn`), given the strokes already accepted
// (`written`, drawn strokes for expected strokes 0, 1, ...; only the first
// `next` count). `drawn` holds the pen's points in the order it passed them,
// at any spacing; both are resampled along their length, so speed and point
// count do not matter.
//
// The first stroke is judged loosely against the cell: its shape and
// direction strictly, its place and size only so far as a letter of 0.5 to
// 1.25 of the model's size could put it there. Each later stroke is judged
// in the frame fitted to the strokes already written, so a small, shifted or
// slanted letter is judged as what it is, and parallel strokes (the posts of
// ㅃ, the bars of ㅒ) are told apart by where they stand beside those already
// written, not by where the model has them.
//
// The tests, each with its own tolerance: the shape (a dynamic time warping
// distance between the paths once place and size are removed, allowing 15°
// of rotation), the pen moving forwards along the expected path (no
// back-and-forth), the heading along the way (over chords, so that hooks at
// the ends do not count), the size, then the start and the end. A refusal is
// named by the first test that fails; a shape that fits when reversed is
// WrongDirection wherever it is drawn. A stroke that fits both the one due
// and a later one is taken for the one due unless it is clearly closer to the
// later one.
//
// Points that are not finite are ignored; a drawn stroke with none left, a
// single point, no length, or a length of more than a thousand cells is
// WrongShape. Throws std::out_of_range when `next` is not below
// expected.size() or `written` holds fewer than `next` strokes,
// std::invalid_argument when the cell size is not a positive finite number.
Judgement judgeStroke(std::span<const Point> drawn, std::span<const Stroke> expected,
    std::size_t next, std::span<const std::vector<Point>> written, const JudgeOptions& options);

} // namespace strokes
