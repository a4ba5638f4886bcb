// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// The ink following the pointer in 書いてみよう: one pointer move handled and
// the new ink painted, on a stroke already `n` points long, through the real
// widget and Qt's repaint (offscreen).
#include "strokes/syllable.h"
#include "study/writingwindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The pointer's n-th position: a slow spiral over the grid, never repeating.
QPointF pointer(int n, double side)
{
    const double t = n * 0.05;
    const double r = side * (0.15 + 0.25 * (n % 300) / 300.0);
    return { side / 2 + r * std::cos(t), side / 2 + r * std::sin(t) };
}

void inkFollowsThePointer(benchmark::State& state)
{
    const int length = int(state.range(0));
    study::WritingGrid grid;
    grid.resize(400, 400);
    grid.setStrokes(strokes::cellStrokes(U'가'));
    grid.show();
    QApplication::processEvents();
    const double side = grid.side();
    int n = 0;
    int inStroke = length; // start a stroke at once
    for (auto _ : state) {
        if (inStroke >= length - 1) {
            state.PauseTiming();
            grid.penUp(pointer(n, side));
            grid.penDown(pointer(++n, side));
            for (inStroke = 1; inStroke < length - 1; ++inStroke)
                grid.penMove(pointer(++n, side));
            QApplication::processEvents();
            state.ResumeTiming();
        }
        grid.penMove(pointer(++n, side));
        ++inStroke;
        QApplication::processEvents(); // the repaint of the new segment
    }
}
BENCHMARK(inkFollowsThePointer)->Arg(10)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
