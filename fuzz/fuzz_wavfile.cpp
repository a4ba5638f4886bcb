// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Any bytes, judged and decoded as a recording is when the replay player
// opens it: either a DeviceError, or a sound whose samples are whole frames
// of at least one channel at a positive rate. The bytes are tried as they
// are and behind a RIFF WAVE header, so that the decoders are reached often.
#include "platform/mediaerrors.h"
#include "platform/wavfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void judge(std::string_view bytes)
{
    try {
        const platform::WavSound sound = platform::parseWav(bytes);
        if (sound.channels < 1 || sound.sampleRate < 1
            || sound.samples.size() % static_cast<std::size_t>(sound.bytesPerFrame()) != 0)
            std::abort();
    } catch (const platform::DeviceError&) { }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    judge(bytes);
    std::string wrapped = "RIFF";
    const auto length = static_cast<std::uint32_t>(4 + size);
    for (int i = 0; i < 4; ++i)
        wrapped += static_cast<char>(length >> (8 * i) & 0xFF);
    wrapped += "WAVE";
    wrapped += bytes;
    judge(wrapped);
    return 0;
}
