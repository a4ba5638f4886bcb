// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Decoded PCM of a WAV file, interleaved, in the host's byte order.
struct WavSound
{
    enum class SampleType { UInt8, Int16, Int32, Float };

    int sampleRate = 0;
    int channels = 0;
    SampleType type = SampleType::Int16;
    std::vector<char> samples;

    int bytesPerSample() const;
    int bytesPerFrame() const { return bytesPerSample() * channels; }
    std::size_t frameCount() const
    {
        return bytesPerFrame() ? samples.size() / bytesPerFrame() : 0;
    }
};

// Judges and decodes a RIFF WAVE file at once, so that a caller knows before
// playing whether there is sound it can play. Decodes with libsndfile
// whatever encoding it reads: integer PCM (8 bits stay 8, 24 and 32 bits
// become 32), floating point (as 32-bit float), and the compressed ones
// recorders write, IMA and MS ADPCM, mu-law, A-law, GSM (as 16-bit), plain or
// extensible headers. A data chunk cut short by the end of the file is taken
// as far as it goes. Throws DeviceError naming path (Error::file) with the
// reason:
//   missing file                     "サウンドファイルが見つかりません"
//   unreadable, or not a file        "サウンドファイルを読み込めません"
//   not RIFF WAVE, no fmt/data       "サウンドファイルの形式が正しくありません"
//   an encoding libsndfile refuses   "このサウンド形式は再生できません"
WavSound readWavFile(const std::string& path);
WavSound parseWav(std::string_view bytes);

// A sample in [-1, 1] as 16-bit PCM, clamped and rounded to the nearest step.
std::int16_t pcm16(double sample);

// Writes mono 16-bit PCM as a plain RIFF WAVE file. Written by hand rather
// than through libsndfile so that recordings stay byte for byte what they
// were (no extra chunks). Throws std::runtime_error "cannot write <path>".
void writeMonoWav(
    const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);

} // namespace platform
