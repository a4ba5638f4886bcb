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

// Scales samples to the loudness (RMS) of speech recordings, but never past
// the peak ceiling: peak normalising alone leaves a word with one loud vowel
// quieter than a syllable by 8 dB.
void levelLoudness(std::vector<double>& samples);

// A short bright chime rising over a major arpeggio: the right answer.
std::vector<double> rightAnswerChime();
// A short low dissonant chord: the wrong answer.
std::vector<double> wrongAnswerChord();

struct SpeechJob
{
    std::string text; // UTF-8 Hangul
    std::string file;
    int wordsPerMinute;
    // Raised in pitch, as Korean starts after an aspirated or tense
    // consonant: espeak-ng starts 가, 카 and 까 alike at about 100 Hz.
    bool highStart = false;
};

// Speaks each text with the Korean voice of espeak-ng into its file through
// sox: leading and trailing silence trimmed, mono 16-bit PCM at SampleRate,
// then levelled in loudness. Runs `workers` jobs at a time. Returns the failures'
// messages, empty when all succeeded.
std::vector<std::string> speak(const std::vector<SpeechJob>& jobs, unsigned workers);

} // namespace assetgen
