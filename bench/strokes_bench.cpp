// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Judging one drawn stroke, which the writing practice does when the pen is
// lifted, the learner's frame fitted to the strokes before it included: an
// accepted stroke of a letter, and the slowest refusals, in the syllable
// with the most strokes of both charts' letters (뺐: ㅃ ㅐ ㅆ, 15 strokes),
// where every later stroke is tried before the reason is found.
#include "strokes/matcher.h"
#include "strokes/syllable.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

using namespace strokes;

constexpr double Cell = 300;

std::vector<Stroke> inPixels(char32_t c)
{
    return placed(cellStrokes(c), { 0, 0, Cell, Cell });
}

// The stroke as a pointer reports it: `n` points along it, each a little off.
std::vector<Point> drawn(const Stroke& s, int n)
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> off(-2, 2);
    std::vector<Point> out;
    for (int k = 0; k < n; ++k) {
        const double t = static_cast<double>(k) / (n - 1) * static_cast<double>(s.size() - 1);
        const std::size_t i = std::min(static_cast<std::size_t>(t), s.size() - 2);
        const double f = t - static_cast<double>(i);
        out.push_back({ s[i].x + (s[i + 1].x - s[i].x) * f + off(random),
            s[i].y + (s[i + 1].y - s[i].y) * f + off(random) });
    }
    return out;
}

// The strokes before the one due written as a hand draws them, 60 points each.
void judge(benchmark::State& state, char32_t c, std::size_t next, std::vector<Point> pen)
{
    const std::vector<Stroke> expected = inPixels(c);
    std::vector<std::vector<Point>> written;
    for (std::size_t k = 0; k < next; ++k)
        written.push_back(drawn(expected[k], 60));
    JudgeOptions options;
    options.cellSize = Cell;
    for (auto _ : state)
        benchmark::DoNotOptimize(judgeStroke(pen, expected, next, written, options));
}

void acceptedLetterStroke(benchmark::State& state)
{
    judge(state, U'ㅂ', 2, drawn(inPixels(U'ㅂ')[2], static_cast<int>(state.range(0))));
}
BENCHMARK(acceptedLetterStroke)->Arg(60)->Arg(300)->Unit(benchmark::kMicrosecond);

void acceptedSyllableStroke(benchmark::State& state)
{
    judge(state, U'뺐', 0, drawn(inPixels(U'뺐')[0], 60));
}
BENCHMARK(acceptedSyllableStroke)->Unit(benchmark::kMicrosecond);

// The last stroke of the syllable, judged in the frame of the 14 before it.
void lastSyllableStrokeInItsFrame(benchmark::State& state)
{
    const std::vector<Stroke> expected = inPixels(U'뺐');
    judge(state, U'뺐', expected.size() - 1,
        drawn(expected.back(), static_cast<int>(state.range(0))));
}
BENCHMARK(lastSyllableStrokeInItsFrame)->Arg(60)->Arg(300)->Unit(benchmark::kMicrosecond);

// The last stroke drawn first: named as out of order.
void outOfOrderSyllableStroke(benchmark::State& state)
{
    const std::vector<Stroke> expected = inPixels(U'뺐');
    judge(state, U'뺐', 0, drawn(expected.back(), 60));
}
BENCHMARK(outOfOrderSyllableStroke)->Unit(benchmark::kMicrosecond);

// A zigzag across the cell: every test runs before it is called a wrong shape.
void scribbleInSyllable(benchmark::State& state)
{
    std::vector<Point> zigzag;
    for (int k = 0; k < 60; ++k)
        zigzag.push_back({ Cell * (0.1 + 0.8 * k / 59.0), Cell * (k % 2 ? 0.3 : 0.7) });
    judge(state, U'뺐', 0, zigzag);
}
BENCHMARK(scribbleInSyllable)->Unit(benchmark::kMicrosecond);

// The first stroke drawn backwards: reversed and checked again.
void reversedSyllableStroke(benchmark::State& state)
{
    std::vector<Point> pen = drawn(inPixels(U'뺐')[0], 60);
    std::reverse(pen.begin(), pen.end());
    judge(state, U'뺐', 0, pen);
}
BENCHMARK(reversedSyllableStroke)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
