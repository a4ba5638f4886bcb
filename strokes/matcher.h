// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "strokes/strokes.h"

#include <cstddef>
#include <span>

namespace strokes {

enum class Verdict {
    Accepted,
    WrongPlace, // the stroke's shape, drawn elsewhere
    WrongDirection, // the stroke drawn from its end to its start
    WrongShape, // none of these: another shape, a scribble, a dot, a part of the stroke
    OutOfOrder, // a later stroke of the letter, drawn before the one due
};

struct Judgement
{
    Verdict verdict;
    // The stroke the drawn one was judged against: the one due, or for
    // OutOfOrder the later stroke it matches.
    std::size_t stroke;
};

// Judges a stroke the learner drew against stroke `next` of `expected` (all
// strokes of the letter or syllable in writing order, as cellStrokes gives
// them, in the same units as `drawn`). `drawn` holds the pen's points in the
// order it passed them, at any spacing; both are resampled along their length,
// so speed and point count do not matter.
//
// Accepted when the drawn stroke starts near the expected start and ends near
// its end, stays near its path on average, keeps its shape (the two laid on
// each other and brought to one size differ little), and runs in its
// direction along the way (a loop such as ㅇ turning the same way round).
// Thresholds are fractions of `cellSize` (the side of the writing cell), so a
// letter written a little small or off-centre passes. `leniency` scales them
// all: 1 is normal, 1.5 forgiving (a finger on a small screen), 0.7 strict.
//
// A refused stroke gets its likeliest reason, in this order: it matches a
// later stroke (OutOfOrder, naming the closest); it matches when reversed
// (WrongDirection); it matches when moved, either way round (WrongPlace); else
// WrongShape. A stroke that fits both the one due and a later one is taken for
// the one due unless it is clearly closer to the later one, so two strokes
// nearer to each other than the thresholds (the inner posts of ㅃ) are told
// apart by where the pen really went.
//
// Points that are not finite are ignored; a drawn stroke with none left, a
// single point, no length, or a length of more than a thousand cells is
// WrongShape. Throws std::out_of_range when `next` is not below
// expected.size(), std::invalid_argument when cellSize or leniency is not a
// positive finite number.
Judgement judgeStroke(std::span<const Point> drawn, std::span<const Stroke> expected,
    std::size_t next, double cellSize, double leniency = 1.0);

} // namespace strokes
