// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include "practice/fsrs.h"
#include "strokes/strokes.h"
#include "strokes/writing.h"

#include <cstddef>
#include <optional>
#include <vector>

// 書いてみよう without its window, beside strokes::Writing (which judges the
// strokes): where a stroke drawn on the grid lies in the unit cell, which
// pointer movements are no stroke, what a finished letter rates, and the
// demonstration's steps. Plain C++, no Qt.
namespace study {

// A stroke's points in the writing cell, from the grid's pixels: the cell's
// top left corner is at `origin` and its side is `side` pixels. Judged in the
// cell, a grid resized between two strokes still judges each where it is drawn.
std::vector<strokes::Point> toCell(
    const std::vector<strokes::Point>& pixels, strokes::Point origin, double side);

// A click or a tap is no stroke (shorter than this in the cell): counted, it
// would be a miss of the learner's rating for a slip of the finger.
inline constexpr double MinimumStroke = 0.015;
bool isStroke(const std::vector<strokes::Point>& inCell);

// What a finished writing rates in the record: every stroke right at the
// first try 正解, one or two misses in all 難しい, more もう一度.
practice::Rating writingRating(strokes::Writing::Grade grade);

// The demonstration of a letter's strokes in order: which are drawn whole,
// which is drawn next. Stepping back takes the last stroke away.
class StrokeDemonstration
{
public:
    // From the start: none of `strokes` drawn.
    void start(std::size_t strokes);
    void stop();
    bool active() const { return m_active; }

    std::size_t strokes() const { return m_strokes; }
    // The strokes drawn whole, the first ones.
    std::size_t shown() const { return m_shown; }
    // The stroke to draw next; none once all are shown.
    std::optional<std::size_t> next() const;
    // The stroke being drawn is drawn whole.
    void drawn();
    // One step back: a stroke being drawn (`drawing`) is taken away and the
    // ones before it stay; otherwise the last stroke shown goes.
    void back(bool drawing);

private:
    bool m_active = false;
    std::size_t m_strokes = 0;
    std::size_t m_shown = 0;
};

} // namespace study
