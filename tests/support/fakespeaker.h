// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include "study/speaker.h"

#include <string>
#include <vector>

namespace testsupport {

struct Said
{
    std::string text;
    voice::Speed speed;
    bool operator==(const Said&) const = default;
};

// A voice that writes down what it is asked to say, into the test's list.
class FakeSpeaker : public study::Speaker
{
public:
    explicit FakeSpeaker(std::vector<Said>& said)
        : m_said(said)
    { }
    void say(const std::string& text, voice::Speed speed) override
    {
        m_said.push_back({ text, speed });
    }

private:
    std::vector<Said>& m_said;
};

} // namespace testsupport
