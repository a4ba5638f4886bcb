// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include "pronounce/pronounce.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Korean speech from the pronunciation engine's phonetic form, synthesised
// in process through libespeak-ng. The build's recordings and the program's
// speech at run time come from this one path. Plain C++, no Qt.
namespace voice {

inline constexpr int SampleRate = 22050;

enum class Speed { Normal, Slow };

// Mono 16-bit samples at SampleRate, silence trimmed at both ends.
struct Recording
{
    std::vector<std::int16_t> samples;
};

// Thrown when the synthesiser cannot be started (its data missing) or
// cannot say a phonetic form; what() is for the learner, in Japanese.
class Unavailable : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Says text (UTF-8 Korean; what is not Hangul is passed over) as a Seoul
// speaker would. The synthesiser's pitch jitter runs on from one call to the
// next, so a text said twice in one process differs slightly; the first call
// after unavailableReason() is the same in every process. Safe to call from any thread: calls are
// serialised, since the synthesiser keeps one state per process. Throws pronounce::NotHangul for
// text with no Hangul, Unavailable when no speech can be made.
Recording say(std::string_view text, Speed speed = Speed::Normal);
Recording say(const std::vector<pronounce::PhoneticForm>& phrases, Speed speed = Speed::Normal);

// Empty when speech can be made; otherwise why not, for the learner, in
// Japanese. Starts the synthesiser on first use (tens of milliseconds).
std::string unavailableReason();

// Writes a recording as a mono 16-bit PCM WAV file; throws
// std::runtime_error when it cannot be written.
void writeWav(const std::string& path, const Recording& recording);

} // namespace voice
