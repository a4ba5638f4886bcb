// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "tools/assetgen/sounds.h"

#include "platform/wavfile.h"
#include "voice/voice.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <stdexcept>
#include <thread>

namespace assetgen {

namespace {

// A plucked tone: a few harmonics under an exponential decay, with a short
// attack so that it starts without a click.
void addTone(std::vector<double>& out, double start, double frequency, double length, double decay,
    double level)
{
    const std::size_t first = std::size_t(start * SampleRate);
    const std::size_t count = std::size_t(length * SampleRate);
    // Grows the buffer with silence and never shortens it, so tones may be added in any order and
    // sum where they overlap.
    if (out.size() < first + count)
        out.resize(first + count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / SampleRate;
        // Rises from 0 to 1 over the first 4 ms, about 88 samples; the release below falls towards
        // 0 over the last 20 ms, so that what the decay leaves is not cut off abruptly.
        const double attack = std::min(1.0, t / 0.004);
        const double release = std::min(1.0, (length - t) / 0.02);
        // The level falls to 1/e, about 37%, in `decay` seconds: 0.15 over a length of 0.45 leaves
        // about 5% for the release to fade out.
        const double envelope = level * attack * release * std::exp(-t / decay);
        const double w = 2 * std::numbers::pi * frequency * t;
        out[first + i] += envelope * (std::sin(w) + 0.3 * std::sin(2 * w) + 0.12 * std::sin(3 * w));
    }
}

// Harmonics and overlapping tones can sum past 1, so the chime and the chord are scaled here last.
// A silent buffer is left alone: dividing by its maximum of 0 would turn the samples into NaN.
void normalise(std::vector<double>& samples, double peak)
{
    double max = 0;
    for (double s : samples)
        max = std::max(max, std::abs(s));
    if (max > 0)
        for (double& s : samples)
            s *= peak / max;
}

} // namespace

std::vector<double> readWav(const std::string& file)
{
    const platform::WavSound sound = platform::readWavFile(file);
    // Has to come before the cast below, which reads the raw bytes as 16-bit samples of one
    // channel.
    if (sound.channels != 1 || sound.type != platform::WavSound::SampleType::Int16)
        throw std::runtime_error(file + " is not mono 16-bit PCM");
    std::vector<double> samples(sound.frameCount());
    const auto* pcm = reinterpret_cast<const std::int16_t*>(sound.samples.data());
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = pcm[i] / 32768.0;
    return samples;
}

void writeWav(const std::string& file, const std::vector<double>& samples)
{
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (double s : samples)
        pcm.push_back(platform::pcm16(s));
    platform::writeMonoWav(file, pcm, SampleRate);
}

std::vector<double> rightAnswerChime()
{
    // C6 E6 G6 and a ringing C7.
    std::vector<double> s;
    const double notes[] = { 1046.5, 1318.5, 1568.0, 2093.0 };
    // Notes start 70 ms apart but last 250 ms, so they ring into each other; the last starts at
    // 0.21 s and ends the chime at 0.66 s.
    for (int i = 0; i < 4; ++i)
        addTone(s, 0.07 * i, notes[i], i == 3 ? 0.45 : 0.25, i == 3 ? 0.15 : 0.08, 1.0);
    normalise(s, 0.8);
    return s;
}

std::vector<double> wrongAnswerChord()
{
    // C3, E-flat 3 and G-flat 3 struck together, with a low C2 beneath.
    std::vector<double> s;
    for (double f : { 65.4, 130.8, 155.6, 185.0 })
        addTone(s, 0.0, f, 0.55, 0.22, 1.0);
    normalise(s, 0.8);
    return s;
}

unsigned usableProcessors()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return unsigned(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}

namespace {

// In a child: records one job and ends.
[[noreturn]] void recordAndExit(const SpeechJob& job)
{
    const std::string partial = job.file + ".part.wav";
    int status = 0;
    try {
        voice::writeWav(partial, voice::say(job.text));
        if (std::rename(partial.c_str(), job.file.c_str()) != 0)
            throw std::runtime_error("cannot rename " + partial);
    } catch (const std::exception& e) {
        std::remove(partial.c_str());
        std::fprintf(stderr, "assetgen: cannot record %s into %s: %s\n", job.text.c_str(),
            job.file.c_str(), e.what());
        status = 1;
    }
    std::fflush(nullptr);
    _exit(status);
}

} // namespace

std::vector<std::string> record(const std::vector<SpeechJob>& jobs, unsigned workers)
{
    // The synthesiser is started here, once, and every recording is made in a
    // child forked from this state: the same text makes the same bytes
    // wherever it comes in the list (espeak's pitch jitter runs on from one
    // synthesis to the next), and as `korean-voice record` makes it.
    if (const std::string reason = voice::unavailableReason(); !reason.empty())
        return { reason };
    std::fflush(nullptr);
    const unsigned n = std::max(1u, workers);
    std::vector<std::string> failures;
    std::map<pid_t, std::size_t> running;
    const auto reap = [&] {
        int status = 0;
        const pid_t pid = wait(&status);
        const auto it = running.find(pid);
        if (it == running.end())
            return;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            failures.push_back(
                "cannot record " + jobs[it->second].text + " into " + jobs[it->second].file);
        running.erase(it);
    };
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        while (running.size() >= n)
            reap();
        const pid_t pid = fork();
        if (pid < 0)
            throw std::runtime_error("cannot start a recording process");
        if (pid == 0)
            recordAndExit(jobs[i]);
        running.emplace(pid, i);
    }
    while (!running.empty())
        reap();
    return failures;
}

} // namespace assetgen
