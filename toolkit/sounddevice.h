// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <string>

namespace toolkit {

// What the replay player needs of a sound device: one open recording at a
// time, played on by itself once started. Tests put a recording fake here.
class SoundDevice
{
public:
    enum class State { Closed, Stopped, Playing, Paused };

    virtual ~SoundDevice() = default;

    // Closes the open recording first (stopping it), then opens the recording
    // at an asset path ("Sounds\a.wav") and judges at once whether it holds
    // sound that can be played. Throws platform::DeviceError on failure and is
    // then left closed.
    virtual void open(const std::string& tablePath) = 0;
    virtual void close() = 0;
    // Starts the open recording from its start, or resumes it when paused.
    // Returns at once; does nothing when closed.
    virtual void play() = 0;
    virtual void pause() = 0;
    // Stops and rewinds to the start.
    virtual void stop() = 0;
    virtual State state() const = 0;
};

} // namespace toolkit
