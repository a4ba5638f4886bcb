// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
//
// What the voice costs where the learner or the build waits for it:
//   NameToFirstSample  the name window's path from the click to a file the
//                      sound device can open: the engine's phonetic form,
//                      synthesis and its shaping, the WAV written and read back
//                      (a 3-syllable name; the budget is 100 ms)
//   AllRecordings      every recording of both lessons, made as the build makes
//                      them with two recording processes (`make bench` runs it
//                      on two cores; the budget is 60 s)
#include "lesson/content/manifest.h"
#include "platform/wavfile.h"
#include "tools/assetgen/sounds.h"
#include "voice/voice.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

void nameToFirstSample(benchmark::State& state, const char* name)
{
    const std::string file = (fs::temp_directory_path() / "hanmire-voice-bench.wav").string();
    voice::unavailableReason(); // the synthesiser started, as the window does when it opens
    for (auto _ : state) {
        voice::writeWav(file, voice::say(name));
        benchmark::DoNotOptimize(platform::readWavFile(file));
    }
    fs::remove(file);
}

BENCHMARK_CAPTURE(nameToFirstSample, Tanaka, "다나카")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(nameToFirstSample, Suzuki, "스즈키")->Unit(benchmark::kMillisecond);

void allRecordings(benchmark::State& state)
{
    const fs::path dir = fs::temp_directory_path() / "hanmire-voice-bench";
    fs::create_directories(dir);
    std::vector<assetgen::SpeechJob> jobs;
    for (const lesson::content::Asset& a : lesson::content::assetManifest())
        if (a.kind == lesson::content::AssetKind::Speech)
            jobs.push_back({ a.hangul, (dir / a.path.substr(7)).string() });
    for (auto _ : state)
        if (!assetgen::record(jobs, 2).empty())
            state.SkipWithError("a recording failed");
    state.counters["recordings"] = double(jobs.size());
    fs::remove_all(dir);
}

BENCHMARK(allRecordings)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
