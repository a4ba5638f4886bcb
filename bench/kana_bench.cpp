// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Cost of converting a name, which the name window pays on every keystroke:
// a short name, and a long one that meets every rule.
#include "kana/kanahangul.h"

#include <benchmark/benchmark.h>

namespace {

void convertName(benchmark::State& state, const char* name)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(kana::convert(name));
}

BENCHMARK_CAPTURE(convertName, Short, "かのう ひでき");
BENCHMARK_CAPTURE(convertName, EveryRule, "こんどう・うえ けいすゞ ティーまっつヶか");

} // namespace

BENCHMARK_MAIN();
