// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "tools/assetgen/sounds.h"

#include "platform/wavfile.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <thread>

namespace assetgen {

namespace {

// Sends the low byte first, the order RIFF files need whatever the host's own: the rate 22050 is
// 0x5622 and goes out as 22 56.
void put16(std::ofstream& out, std::uint16_t v)
{
    const char b[2] = { char(v & 0xFF), char(v >> 8) };
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v)
{
    put16(out, std::uint16_t(v & 0xFFFF));
    put16(out, std::uint16_t(v >> 16));
}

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

// A single quote cannot stand inside the shell's single quotes, so it closes the string, adds an
// escaped quote and opens it again: a'b becomes 'a'\''b'.
std::string quoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

constexpr double SpeechRms = 0.14;
constexpr double PeakCeiling = 0.89; // -1 dBFS
// About 139 Hz where espeak-ng starts at 101 Hz: the ratio of Seoul speakers'
// high and low starts.
constexpr const char* HighStartPitch = "+60%";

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

void levelLoudness(std::vector<double>& samples)
{
    double sum = 0, peak = 0;
    for (double s : samples) {
        sum += s * s;
        peak = std::max(peak, std::abs(s));
    }
    if (samples.empty() || peak == 0)
        return;
    const double rms = std::sqrt(sum / double(samples.size()));
    // The smaller gain wins: an RMS of 0.05 with a peak of 0.5 allows 2.8 and 1.78, so 1.78 is
    // used and the RMS ends at 0.089, short of the target.
    const double gain = std::min(SpeechRms / rms, PeakCeiling / peak);
    for (double& s : samples)
        s *= gain;
}

void writeWav(const std::string& file, const std::vector<double>& samples)
{
    std::ofstream out(file, std::ios::binary);
    if (!out)
        throw std::runtime_error("cannot write " + file);
    const std::uint32_t bytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data heading make 36.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, SampleRate);
    put32(out, SampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    // Clamped before scaling, since a value past 32767 would not fit the 16 bits.
    for (double s : samples)
        put16(out, std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767))));
    if (!out)
        throw std::runtime_error("cannot write " + file);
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

std::vector<std::string> speak(const std::vector<SpeechJob>& jobs, unsigned workers)
{
    std::atomic<std::size_t> next { 0 };
    std::mutex failuresLock;
    std::vector<std::string> failures;
    auto work = [&] {
        // The atomic increment hands each index to one thread only; a thread stops at the first
        // index past the end.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const SpeechJob& job = jobs[i];
            // Recorded and levelled under this name, so that job.file is replaced only by a
            // finished recording.
            const std::string partial = job.file + ".part.wav";
            // silence 1 ... trims the start; reversing around it trims the end.
            // SSML prosody raises the voice and leaves the burst and the
            // aspiration before it as they are, which a pitch shift of the
            // recording would smear. The text is Hangul from our tables.
            const std::string text = job.highStart ? "<speak><prosody pitch=\""
                    + std::string(HighStartPitch) + "\">" + job.text + "</prosody></speak>"
                                                   : job.text;
            const std::string command = "espeak-ng -v ko -s " + std::to_string(job.wordsPerMinute)
                + (job.highStart ? " -m" : "") + " --stdout " + quoted(text)
                + " 2>/dev/null | sox -q -t wav - -r " + std::to_string(SampleRate)
                + " -c 1 -b 16 -e signed-integer " + quoted(partial)
                + " silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse pad 0 0.03";
            bool ok = std::system(command.c_str()) == 0;
            if (ok) {
                try {
                    std::vector<double> samples = readWav(partial);
                    levelLoudness(samples);
                    writeWav(partial, samples);
                } catch (const std::runtime_error&) {
                    ok = false;
                }
            }
            // A failed job skips the rename, drops its partial file and lets the thread go on with
            // the next job.
            if (!ok || std::rename(partial.c_str(), job.file.c_str()) != 0) {
                std::remove(partial.c_str());
                const std::lock_guard lock(failuresLock);
                failures.push_back("cannot record " + job.text + " into " + job.file);
            }
        }
    };
    std::vector<std::thread> threads;
    // Zero workers still get one thread. The threads use this function's locals by reference, so
    // all must be joined before it returns.
    for (unsigned w = 0; w < std::max(1u, workers); ++w)
        threads.emplace_back(work);
    for (std::thread& t : threads)
        t.join();
    return failures;
}

} // namespace assetgen
