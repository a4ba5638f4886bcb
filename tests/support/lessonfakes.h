// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include "lesson/questionstate.h"
#include "platform/mediaerrors.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// The lesson's sound as a test hears it: every recording and feedback sound
// in one log in the order asked for ("play Sounds\\ma.wav", "feedback
// Sounds\\Tada.wav"), and each kind apart. Playing `failing` raises the
// device's error after it is logged; onPlay runs before a recording is kept.
class FakeSound : public lesson::LessonSound
{
public:
    void playRecording(const std::string& path) override
    {
        log.push_back("play " + path);
        if (onPlay)
            onPlay(path);
        played.push_back(path);
        if (!failing.empty() && path == failing)
            throw platform::DeviceError();
    }
    void playFeedback(const std::string& path) override
    {
        log.push_back("feedback " + path);
        feedback.push_back(path);
    }

    std::vector<std::string> log;
    std::vector<std::string> played;
    std::vector<std::string> feedback;
    std::string failing;
    std::function<void(const std::string&)> onPlay;
};

// What a lesson window reports, as it came: every event kept whole, and a
// line for each event a test gives a way to write (none: no line).
class FakeObserver : public lesson::LessonObserver
{
public:
    void questionAsked(const lesson::QuestionAsked& q) override
    {
        asked.push_back(q);
        if (askedLine)
            lines.push_back(askedLine(q));
    }
    void answerJudged(const lesson::AnswerJudged& a) override
    {
        judged.push_back(a);
        if (judgedLine)
            lines.push_back(judgedLine(a));
    }
    void exposed(const lesson::Exposure& e) override
    {
        exposures.push_back(e);
        if (exposureLine)
            lines.push_back(exposureLine(e));
    }

    std::function<std::string(const lesson::QuestionAsked&)> askedLine;
    std::function<std::string(const lesson::AnswerJudged&)> judgedLine;
    std::function<std::string(const lesson::Exposure&)> exposureLine;

    std::vector<lesson::QuestionAsked> asked;
    std::vector<lesson::AnswerJudged> judged;
    std::vector<lesson::Exposure> exposures;
    std::vector<std::string> lines;
};

} // namespace testsupport
