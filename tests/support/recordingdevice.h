// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "platform/mediaerrors.h"
#include "toolkit/sounddevice.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A sound device that writes down what it is asked to do ("open Sounds\a.wav",
// "play", "close") into a log the test keeps. Opening a path listed in
// failing raises a DeviceError.
class RecordingDevice : public toolkit::SoundDevice
{
public:
    explicit RecordingDevice(
        std::shared_ptr<std::vector<std::string>> log, std::vector<std::string> failing = {})
        : m_log(std::move(log))
        , m_failing(std::move(failing))
    { }

    void open(const std::string& path) override
    {
        close();
        m_log->push_back("open " + path);
        for (const std::string& bad : m_failing) {
            if (bad == path)
                throw platform::DeviceError();
        }
        m_state = State::Stopped;
    }
    void close() override
    {
        if (m_state != State::Closed)
            m_log->push_back("close");
        m_state = State::Closed;
    }
    void play() override
    {
        if (m_state == State::Closed)
            return;
        m_log->push_back("play");
        m_state = State::Playing;
    }
    void pause() override
    {
        if (m_state == State::Playing)
            m_state = State::Paused;
    }
    void stop() override
    {
        if (m_state != State::Closed)
            m_state = State::Stopped;
    }
    State state() const override { return m_state; }

private:
    std::shared_ptr<std::vector<std::string>> m_log;
    std::vector<std::string> m_failing;
    State m_state = State::Closed;
};

} // namespace testsupport
