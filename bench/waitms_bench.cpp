// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
// What a page's wait costs the processor: CPU time of the whole process
// against the wall-clock time of WaitMs, with a repaint-like timer ticking
// during the wait as an animation would have. A CPU column near the Time
// column would mean a core kept busy.
#include "lesson/helpers.h"

#include <QCoreApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void WaitMsCpu(benchmark::State& state)
{
    const auto ms = static_cast<std::uint32_t>(state.range(0));
    QTimer frames;
    frames.start(40);
    for (auto _ : state)
        lesson::WaitMs(ms);
}

} // namespace

BENCHMARK(WaitMsCpu)
    ->Arg(150)
    ->Arg(700)
    ->Iterations(4)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
