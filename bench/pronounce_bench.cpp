// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
//
// Cost of the said form over 10,000 common words (the word table cycled),
// the goal being under 20 ms in all; and of one word's full pronunciation
// (steps and allowed forms) and phonetic form, as the lesson pays per page.
#include "pronounce/pronounce.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> tenThousandWords()
{
    std::ifstream in(HANMIRE_SOURCE_DIR "/data/pronounce/words.tsv");
    std::vector<std::string> table;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#')
            table.push_back(line.substr(0, line.find('\t')));
    }
    if (table.empty())
        throw std::runtime_error("no words in data/pronounce/words.tsv");
    std::vector<std::string> words;
    for (std::size_t k = 0; k < 10'000; ++k)
        words.push_back(table[k % table.size()]);
    return words;
}

void saidForms(benchmark::State& state)
{
    const std::vector<std::string> words = tenThousandWords();
    for (auto _ : state) {
        for (const std::string& word : words)
            benchmark::DoNotOptimize(pronounce::saidForm(word));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(words.size()));
}
BENCHMARK(saidForms)->Unit(benchmark::kMillisecond);

void fullPronunciation(benchmark::State& state, const char* word)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pronounce::pronounce(word));
}
BENCHMARK_CAPTURE(fullPronunciation, Masisseoyo, "맛있어요");

void phoneticForm(benchmark::State& state, const char* word)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pronounce::phoneticForms(word));
}
BENCHMARK_CAPTURE(phoneticForm, Seonsaengnim, "선생님");

} // namespace

BENCHMARK_MAIN();
