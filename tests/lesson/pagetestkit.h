// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lessonfixture.h"
#include "recordingdevice.h"

#include "lesson/content/manifest.h"
#include "lesson/pages/demonstration.h"
#include "lesson/pages/quiz.h"
#include "lesson/pages/wordpage.h"
#include "platform/random.h"
#include "platform/tickclock.h"
#include "toolkit/feedbacksound.h"
#include "toolkit/mediaplayer.h"

#include <QCoreApplication>
#include <QTabWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The lesson window with a recording player, a clock that jumps past every
// wait at its first look (each WaitMs makes exactly one pass of message
// processing, with no real sleeping), recorded feedback sounds and chosen
// random picks.
class PagesTest : public LessonWindowTest
{
protected:
    void SetUp() override
    {
        LessonWindowTest::SetUp();
        m_previousTicks = platform::setTickSource([this] { return m_ticks += 1000; });
        m_previousFeedback = toolkit::setFeedbackSoundPlayer(
            [this](const std::string& path) { feedbackSounds.push_back(path); });
        m_previousPick = platform::setRandomPick([this](std::int32_t bound) {
            pickBounds.push_back(bound);
            return nextPick;
        });
    }

    void TearDown() override
    {
        LessonWindowTest::TearDown();
        platform::setTickSource(m_previousTicks);
        toolkit::setFeedbackSoundPlayer(m_previousFeedback);
        platform::setRandomPick(m_previousPick);
    }

    // Opens the window with every creation picture and a recording player
    // that fails to open the paths in failing.
    void openLesson(std::vector<std::string> failing = {})
    {
        writeAssets();
        openWindow();
        lesson->MediaPlayer1->setDevice(
            std::make_unique<testsupport::RecordingDevice>(playerLog, std::move(failing)));
    }

    void showPage(const char* name)
    {
        lesson->PageControl1->setCurrentWidget(lesson->findChild<QWidget*>(QLatin1String(name)));
        QCoreApplication::processEvents(); // the page is painted before the test looks
    }

    template <typename Family> Family& family() { return *lesson->findChild<Family*>(); }

    // What the player was asked to open, in order.
    std::vector<std::string> opened() const
    {
        std::vector<std::string> paths;
        for (const std::string& line : *playerLog) {
            if (line.starts_with("open "))
                paths.push_back(line.substr(5));
        }
        return paths;
    }

    std::shared_ptr<std::vector<std::string>> playerLog
        = std::make_shared<std::vector<std::string>>();
    std::vector<std::string> feedbackSounds;
    std::vector<std::int32_t> pickBounds;
    std::int32_t nextPick = 0;

private:
    std::uint64_t m_ticks = 0;
    platform::MillisecondSource m_previousTicks;
    toolkit::FeedbackSoundPlayer m_previousFeedback;
    platform::RandomPick m_previousPick;
};

// Names of TEST_P cases from a row's `name` field.
struct RowName
{
    template <typename Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};
