// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
// What judging and decoding a recording costs when the replay player opens
// it: a one-second 16-bit mono recording at 22050 Hz (the size of a word's
// recording), as PCM and, where sox is installed, in the compressed
// encodings recorders write.
#include "platform/wavfile.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr int Rate = 22050;

std::string pcmWav()
{
    std::string data;
    for (int i = 0; i < Rate; ++i) {
        const auto s = static_cast<std::int16_t>(8000 * std::sin(i * 0.05));
        data += static_cast<char>(s & 0xFF);
        data += static_cast<char>((s >> 8) & 0xFF);
    }
    auto le = [](std::uint32_t v, int n) {
        std::string b;
        for (int i = 0; i < n; ++i)
            b += static_cast<char>((v >> (8 * i)) & 0xFF);
        return b;
    };
    const std::string fmt = "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(Rate, 4) + le(Rate * 2, 4)
        + le(2, 2) + le(16, 2);
    const std::string chunks = fmt + "data" + le(static_cast<std::uint32_t>(data.size()), 4) + data;
    return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// The PCM recording converted by sox ("-e ima-adpcm", "-e u-law", ...);
// empty when sox is missing or fails.
std::string soxWav(const std::string& pcm, const char* encoding)
{
    const auto dir = std::filesystem::temp_directory_path();
    const auto in = dir / "hanmire-bench-in.wav";
    const auto out = dir / "hanmire-bench-out.wav";
    std::ofstream(in, std::ios::binary) << pcm;
    const std::string command
        = "sox '" + in.string() + "' " + encoding + " '" + out.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        return {};
    std::ifstream file(out, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void decode(benchmark::State& state, const std::string& bytes)
{
    if (bytes.empty()) {
        state.SkipWithError("sox could not make the recording");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::parseWav(bytes).samples.data());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void ParseWavPcm16(benchmark::State& state)
{
    static const std::string bytes = pcmWav();
    decode(state, bytes);
}
BENCHMARK(ParseWavPcm16)->Unit(benchmark::kMicrosecond);

void ParseWavCompressed(benchmark::State& state, const char* encoding)
{
    decode(state, soxWav(pcmWav(), encoding));
}
BENCHMARK_CAPTURE(ParseWavCompressed, ImaAdpcm, "-e ima-adpcm")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ParseWavCompressed, MsAdpcm, "-e ms-adpcm")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ParseWavCompressed, MuLaw, "-e u-law")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
