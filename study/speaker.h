// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include "voice/voice.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace toolkit {
class AudioVoice;
}

namespace study {

// What says a word aloud for 読んでみよう; tests put a recording fake here.
class Speaker
{
public:
    virtual ~Speaker() = default;
    // Starts saying text (UTF-8 Korean) and returns at once; the one
    // recording playing anywhere in the program stops first. Throws
    // voice::Unavailable when no speech can be made.
    virtual void say(const std::string& text, voice::Speed speed) = 0;
};

// The program's voice, synthesised in process and played on an audio output
// of its own. A word said once is kept, so that saying it again starts at once.
class VoiceSpeaker : public Speaker
{
public:
    VoiceSpeaker();
    ~VoiceSpeaker() override;
    void say(const std::string& text, voice::Speed speed) override;

    toolkit::AudioVoice& output() { return *m_output; }

private:
    std::unique_ptr<toolkit::AudioVoice> m_output;
    std::unordered_map<std::string, voice::Recording> m_kept;
};

} // namespace study
