// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/feedbacksound.h"

#include "platform/errors.h"
#include "toolkit/audiovoice.h"
#include "toolkit/eventpump.h"

#include <QCoreApplication>
#include <QPointer>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace toolkit {
namespace {

FeedbackSoundPlayer& replacement()
{
    static FeedbackSoundPlayer instance;
    return instance;
}

// Lives as long as the application object, not past it: the audio sink must
// go before the multimedia layer does.
AudioVoice& voice()
{
    static QPointer<AudioVoice> instance;
    if (!instance)
        instance = new AudioVoice(QCoreApplication::instance());
    return *instance;
}

// A soft 150 ms beep at 880 Hz: heard where the file would have been.
platform::WavSound defaultTone()
{
    platform::WavSound tone;
    tone.sampleRate = 22050;
    tone.channels = 1;
    tone.type = platform::WavSound::SampleType::Int16;
    const int frames = tone.sampleRate * 150 / 1000;
    tone.samples.resize(static_cast<std::size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const double fade = 1.0 - static_cast<double>(i) / frames;
        const auto sample = static_cast<std::int16_t>(
            8000 * fade * std::sin(2 * std::numbers::pi * 880 * i / tone.sampleRate));
        std::memcpy(&tone.samples[static_cast<std::size_t>(i) * 2], &sample, 2);
    }
    return tone;
}

} // namespace

void playFeedbackSound(const std::string& tablePath)
{
    if (quitRequested())
        return;
    if (replacement()) {
        replacement()(tablePath);
        return;
    }
    try {
        voice().open(tablePath);
    } catch (const platform::Error&) {
        static const platform::WavSound tone = defaultTone();
        voice().load(tone);
    }
    voice().play();
}

FeedbackSoundPlayer setFeedbackSoundPlayer(FeedbackSoundPlayer player)
{
    return std::exchange(replacement(), std::move(player));
}

} // namespace toolkit
