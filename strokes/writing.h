// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "strokes/matcher.h"

#include <cstddef>
#include <span>
#include <vector>

namespace strokes {

// One letter or syllable being written, stroke by stroke: which stroke is
// due, how often each was missed, and how the whole went. Plain C++; the
// writing window draws it and feeds it the pen's strokes.
class Writing
{
public:
    // After this many misses on one stroke, its start is shown and the
    // stroke drawn once for the learner.
    static constexpr int MissesBeforeHint = 3;

    // `expected`: the strokes in writing order, in the units the pen's points
    // will come in (cellStrokes placed over the grid). Not empty.
    explicit Writing(std::vector<Stroke> expected);

    struct Outcome
    {
        Judgement judgement;
        bool hint = false; // this miss was the third on its stroke
        bool done = false; // the last stroke accepted
    };
    // Judges the drawn stroke against the one due, in the frame of the
    // strokes accepted so far, and moves on when it is accepted. Nothing is
    // judged once done (the outcome is WrongShape).
    Outcome submit(std::span<const Point> drawn, const JudgeOptions& options);

    const std::vector<Stroke>& expected() const { return m_expected; }
    // The learner's accepted strokes, as drawn.
    const std::vector<std::vector<Point>>& written() const { return m_written; }
    std::size_t next() const { return m_next; } // strokes accepted so far
    bool done() const { return m_next == m_expected.size(); }
    int missesOnNext() const;
    // Strokes accepted without a miss before them.
    int rightFirstTime() const;
    int totalMisses() const;

    // How the letter went for the record: every stroke right at the first
    // try Good, one or two misses in all Hard, more Again.
    enum class Grade { Good, Hard, Again };
    Grade grade() const;

private:
    std::vector<Stroke> m_expected;
    std::vector<int> m_misses; // per stroke
    std::vector<std::vector<Point>> m_written;
    std::size_t m_next = 0;
};

} // namespace strokes
