// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lessonfixture.h"
#include "recordingdevice.h"

#include "hangul/codedtext.h"
#include "hangul/glyphfont.h"
#include "hangul/pixelgrid.h"
#include "lesson/content/manifest.h"
#include "lesson/lesson1.h"
#include "platform/random.h"
#include "platform/tickclock.h"
#include "toolkit/mediaplayer.h"
#include "toolkit/paintbox.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pagestest {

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

// The lesson window with the real font, a recording player and a tick
// counter that moves stepMs at every reading. A zero-interval timer keeps the
// event dispatcher from sleeping, so a wait costs passes, not real time.
class PagesTest : public LessonWindowTest
{
protected:
    void SetUp() override
    {
        LessonWindowTest::SetUp();
        hangul::InitHangulFont(HANMIRE_SOURCE_DIR "/data/HnglFont.txt");
        writeAssets();
        openWindow();
        m_previousClock = platform::setTickSource([this] { return m_now += stepMs; });
        m_ticker.setInterval(0);
        m_ticker.start();
        usePlayer();
    }

    void TearDown() override
    {
        m_ticker.stop();
        platform::setTickSource(m_previousClock);
        platform::setRandomPick({});
        LessonWindowTest::TearDown();
    }

    // Puts a fresh recording fake into the player; paths in failing cannot be opened.
    void usePlayer(std::vector<std::string> failing = {})
    {
        lesson->MediaPlayer1->setDevice(std::make_unique<ObservedDevice>(
            log, std::move(failing), [this](const std::string& path) {
                opened.push_back({ path, m_now });
                if (onOpen)
                    onOpen(path);
            }));
    }

    void showPage(int index)
    {
        lesson->PageControl1->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }

    template <typename T> T* control(const char* name) const
    {
        T* found = lesson->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    // The clock reading at the moment of each open, with its path.
    struct Open
    {
        std::string path;
        std::uint64_t at;
    };

    std::uint64_t now() const { return m_now; }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::vector<Open> opened;
    std::function<void(const std::string&)> onOpen;
    std::uint64_t stepMs = 1;

private:
    std::uint64_t m_now = 1000000;
    platform::MillisecondSource m_previousClock;
    QTimer m_ticker;
};

// The control that Tab moves to from w: the next in the focus chain that
// takes the focus by Tab (labels and paint boxes stand in the chain too).
inline QWidget* nextTabStop(QWidget* w)
{
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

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

// Each path is one the asset manifest lists as a recording of speech.
inline ::testing::AssertionResult allSpeechInManifest(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        const lesson::content::Asset* asset = lesson::content::findAsset(path);
        if (!asset || asset->kind != lesson::content::AssetKind::Speech)
            return ::testing::AssertionFailure() << path << " is no recording of the manifest";
    }
    return ::testing::AssertionSuccess();
}

} // namespace pagestest
