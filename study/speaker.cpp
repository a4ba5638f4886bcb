// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "study/speaker.h"

#include "platform/wavfile.h"
#include "toolkit/audiovoice.h"
#include "toolkit/recordingturn.h"

#include <cstring>

namespace study {

namespace {
// Enough for a long reading session; a text's words repeat, the whole text never.
constexpr std::size_t MaxKept = 256;
} // namespace

VoiceSpeaker::VoiceSpeaker()
    : m_output(std::make_unique<toolkit::AudioVoice>())
{ }

VoiceSpeaker::~VoiceSpeaker()
{
    // The destructor body runs before members are destroyed, so the output still exists while it
    // gives up its turn.
    toolkit::releaseRecordingTurn(*m_output);
}

void VoiceSpeaker::say(const std::string& text, voice::Speed speed)
{
    // The speed is part of the key, so "slow:가" and "normal:가" are kept as separate recordings.
    const std::string key = (speed == voice::Speed::Slow ? "slow:" : "normal:") + text;
    auto kept = m_kept.find(key);
    if (kept == m_kept.end()) {
        // A new key arriving at 256 entries empties the whole map; the reference below is taken
        // only afterwards, so it stays valid.
        if (m_kept.size() >= MaxKept)
            m_kept.clear();
        kept = m_kept.emplace(key, voice::say(text, speed)).first;
    }
    const voice::Recording& recording = kept->second;
    platform::WavSound sound;
    sound.sampleRate = voice::SampleRate;
    sound.channels = 1;
    sound.type = platform::WavSound::SampleType::Int16;
    // Sized in bytes: 1000 samples take 2000.
    sound.samples.resize(recording.samples.size() * sizeof(std::int16_t));
    std::memcpy(sound.samples.data(), recording.samples.data(), sound.samples.size());
    // Synthesis comes earlier, so if it throws, the turn has not been taken.
    toolkit::takeRecordingTurn(*m_output);
    m_output->load(sound);
    m_output->play();
}

} // namespace study
