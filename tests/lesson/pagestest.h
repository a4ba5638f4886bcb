// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "focuschain.h"
#include "lessonfixture.h"
#include "recordingdevice.h"

#include "hangul/codedtext.h"
#include "hangul/glyphfont.h"
#include "hangul/pixelgrid.h"
#include "lesson/content/manifest.h"
#include "lesson/lesson1.h"
#include "platform/random.h"
#include "platform/tickclock.h"
#include "toolkit/feedbacksound.h"
#include "toolkit/mediaplayer.h"
#include "toolkit/paintbox.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What every test of the lesson pages stands on: the lesson window, a
// recording player, an injected clock, recorded feedback sounds, chosen random
// picks, and checks of drawings and of the asset manifest.
namespace pagestest {

using testsupport::nextTabStop;

using Log = std::vector<std::string>;

// The recording fake, telling the test about each open before it happens (and
// before a listed path fails), so that the test can look at the page then.
class ObservedDevice : public testsupport::RecordingDevice
{
public:
    ObservedDevice(std::shared_ptr<Log> log, std::vector<std::string> failing,
        std::function<void(const std::string&)> onOpen)
        : RecordingDevice(std::move(log), std::move(failing))
        , m_onOpen(std::move(onOpen))
    { }

    void open(const std::string& path) override
    {
        m_onOpen(path);
        RecordingDevice::open(path);
    }

private:
    std::function<void(const std::string&)> m_onOpen;
};

// The lesson window open on a run folder of fixture assets, with the real
// font and a recording player. The tick counter moves stepMs at every
// reading, and a zero-interval timer keeps the event dispatcher from
// sleeping: a wait costs passes of message processing, never real time, and
// the clock tells how long each wait was. Random picks return nextPick.
class PagesTest : public LessonWindowTest
{
protected:
    void SetUp() override
    {
        LessonWindowTest::SetUp();
        hangul::InitHangulFont(HANMIRE_SOURCE_DATA_DIR "/HnglFont.txt");
        m_ticker.setInterval(0);
        m_ticker.start();
        writeAssets();
        openWindow();
        usePlayer();
    }

    void TearDown() override
    {
        m_ticker.stop();
        LessonWindowTest::TearDown();
        hangul::ClearHangulFont();
    }

    // Puts a fresh recording fake into the player; paths in failing cannot be opened.
    void usePlayer(std::vector<std::string> failing = {})
    {
        lesson->MediaPlayer1->setDevice(std::make_unique<ObservedDevice>(
            playerLog, std::move(failing), [this](const std::string& path) {
                opens.push_back({ path, m_now });
                if (onOpen)
                    onOpen(path);
            }));
    }

    // Shows the tab sheet of that name ("TabSheet13") and lets it paint.
    void showPage(const char* name)
    {
        lesson->PageControl1->setCurrentWidget(control<QWidget>(name));
        QCoreApplication::processEvents();
    }

    template <typename T> T* control(const char* name) const
    {
        T* found = lesson->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    template <typename T> T* control(const std::string& name) const
    {
        return control<T>(name.c_str());
    }

    template <typename Family> Family& family() { return *lesson->findChild<Family*>(); }

    // The clock reading at the moment of each open, with its path.
    struct Open
    {
        std::string path;
        std::uint64_t at;
    };

    // What the player was asked to open, in order.
    std::vector<std::string> opened() const
    {
        std::vector<std::string> paths;
        for (const Open& open : opens)
            paths.push_back(open.path);
        return paths;
    }

    std::uint64_t now() const { return m_now; }

    std::shared_ptr<Log> playerLog = std::make_shared<Log>();
    std::vector<Open> opens;
    std::function<void(const std::string&)> onOpen;
    std::uint64_t stepMs = 1;
    std::vector<std::string> feedbackSounds;
    std::vector<std::int32_t> pickBounds;
    std::int32_t nextPick = 0;

private:
    std::uint64_t m_now = 1000000;
    testsupport::ScopedHook<platform::MillisecondSource> m_clock { platform::setTickSource,
        [this] { return m_now += stepMs; } };
    testsupport::ScopedHook<toolkit::FeedbackSoundPlayer> m_feedback {
        toolkit::setFeedbackSoundPlayer,
        [this](const std::string& path) { feedbackSounds.push_back(path); }
    };
    testsupport::ScopedHook<platform::RandomPick> m_pick { platform::setRandomPick,
        [this](std::int32_t bound) {
            pickBounds.push_back(bound);
            return nextPick;
        } };
    QTimer m_ticker;
};

// Names of TEST_P cases from a row's `name` field.
struct RowName
{
    template <typename Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return std::string(info.param.name);
    }
};

// A drawing as the renderer makes it on its own, to compare a paint box with.
struct Expected
{
    struct Text
    {
        int x, y;
        std::string coded;
        hangul::Colour colour;
    };
    std::vector<Text> texts;

    hangul::PixelGrid grid(int width, int height) const
    {
        hangul::PixelGrid grid(width, height);
        for (const Text& text : texts) {
            hangul::DrawX = text.x;
            hangul::DrawY = text.y;
            hangul::DrawHangulText(grid, text.coded, text.colour);
        }
        return grid;
    }
};

// Every pixel of the paint box is what the renderer drew there, or the
// page's silver where it drew nothing.
inline ::testing::AssertionResult drawsExactly(
    const toolkit::PaintBox& box, const Expected& expected)
{
    const hangul::PixelGrid grid = expected.grid(box.width(), box.height());
    int wrong = 0;
    std::string first;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            const hangul::Colour want = grid.pixel(x, y).value_or(hangul::clSilver);
            if (box.pixelColour(x, y) != want && wrong++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    if (grid.setPixelCount() == 0 && !expected.texts.empty())
        return ::testing::AssertionFailure() << "the renderer drew nothing: no font?";
    if (wrong == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << box.objectName().toStdString() << ": " << wrong << " pixels differ, first at " << first;
}

// Each path is one the asset manifest lists, of a kind that accepts takes.
inline ::testing::AssertionResult allInManifest(
    const std::vector<std::string>& paths, bool (*accepts)(lesson::content::AssetKind))
{
    for (const std::string& path : paths) {
        const lesson::content::Asset* asset = lesson::content::findAsset(path);
        if (!asset)
            return ::testing::AssertionFailure() << path << " is not in the manifest";
        if (!accepts(asset->kind))
            return ::testing::AssertionFailure() << path << " is in the manifest as another kind";
    }
    return ::testing::AssertionSuccess();
}

inline bool isSpeech(lesson::content::AssetKind kind)
{
    return kind == lesson::content::AssetKind::Speech;
}

// Each path is one the asset manifest lists as a recording of speech.
inline ::testing::AssertionResult allSpeechInManifest(const std::vector<std::string>& paths)
{
    return allInManifest(paths, isSpeech);
}

} // namespace pagestest
