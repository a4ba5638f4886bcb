// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "strokes/writing.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace strokes {

// Takes a learner through the expected strokes one at a time. submit() has the drawn stroke judged
// against the one due; acceptance stores it and advances m_next, while a miss is counted against
// the stroke still due. The hint and the grade are read from those counts. m_next indexes
// m_expected and m_misses only while done() is false.
Writing::Writing(std::vector<Stroke> expected)
    : m_expected(std::move(expected))
    , m_misses(m_expected.size(), 0)
{
    if (m_expected.empty())
        throw std::invalid_argument("nothing to write");
}

Writing::Outcome Writing::submit(std::span<const Point> drawn, const JudgeOptions& options)
{
    // The size is at least 1, as the constructor refuses an empty list, so the subtraction cannot
    // wrap.
    if (done())
        return { { Verdict::WrongShape, m_expected.size() - 1 }, false, true };
    Outcome outcome { judgeStroke(drawn, m_expected, m_next, m_written, options) };
    if (outcome.judgement.verdict == Verdict::Accepted) {
        m_written.emplace_back(drawn.begin(), drawn.end());
        ++m_next;
        outcome.done = done();
    } else {
        // Equality raises the hint on the third miss alone, not again on the fourth.
        outcome.hint = ++m_misses[m_next] == MissesBeforeHint;
    }
    return outcome;
}

int Writing::missesOnNext() const
{
    return done() ? 0 : m_misses[m_next];
}

int Writing::rightFirstTime() const
{
    // Counts only up to m_next: a zero further on means not accepted yet, not right first time.
    return int(std::count(m_misses.begin(), m_misses.begin() + std::ptrdiff_t(m_next), 0));
}

int Writing::totalMisses() const
{
    return std::accumulate(m_misses.begin(), m_misses.end(), 0);
}

Writing::Grade Writing::grade() const
{
    const int misses = totalMisses();
    return misses == 0 ? Grade::Good : misses <= 2 ? Grade::Hard : Grade::Again;
}

} // namespace strokes
