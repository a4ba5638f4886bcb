// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Recordings are mono 16-bit PCM at this rate.
inline constexpr int SampleRate = 22050;

// Writes samples (-1 to 1) as a mono 16-bit PCM WAV file; throws
// std::runtime_error when the file cannot be written.
void writeWav(const std::string& file, const std::vector<double>& samples);

// Reads a mono 16-bit PCM WAV file as samples from -1 to 1 through the
// program's own decoder; throws on any other file.
std::vector<double> readWav(const std::string& file);

// A short bright chime rising over a major arpeggio: the right answer.
std::vector<double> rightAnswerChime();
// A short low dissonant chord: the wrong answer.
std::vector<double> wrongAnswerChord();

struct SpeechJob
{
    std::string text; // UTF-8 Hangul
    std::string file;
};

// Records each text into its file through the voice (voice::say), the same
// path the program's own speech takes, in a child process per recording,
// `workers` at a time (the synthesiser is one per process, so threads would
// wait on each other). Each file is written whole or not at all. Returns the
// failures' messages, empty when all succeeded.
std::vector<std::string> record(const std::vector<SpeechJob>& jobs, unsigned workers);

// How many processors this process may run on (what `taskset` leaves it).
unsigned usableProcessors();

} // namespace assetgen
