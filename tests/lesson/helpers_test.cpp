// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lessonfixture.h"
#include "recordingdevice.h"
#include "scopedhook.h"

#include "lesson/content/assetnames.h"
#include "lesson/helpers.h"
#include "lesson/questionstate.h"
#include "platform/tickclock.h"
#include "toolkit/audiovoice.h"
#include "toolkit/eventpump.h"
#include "toolkit/feedbacksound.h"
#include "toolkit/handler.h"
#include "toolkit/mediaplayer.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

using Log = std::vector<std::string>;
using testsupport::RecordingDevice;

// A tick counter that moves by a fixed step at every reading.
class SteppedClock
{
public:
    // The first reading returns start itself and each later one is step further on, so how often a
    // wait checks the clock depends on these two numbers and not on the machine's speed.
    SteppedClock(std::uint64_t start, std::uint64_t step)
        : m_now(start)
        , m_step(step)
    { }

    // Readings taken so far, the wait's starting one included; 0 means the clock was never
    // consulted.
    int reads = 0;

private:
    // Held in 64 bits, so a start just below 2^32 runs on past it instead of wrapping here.
    std::uint64_t m_now;
    std::uint64_t m_step;
    // Declared last so that the counters it reaches through the captured pointer are initialised
    // before it and destroyed after it.
    testsupport::ScopedHook<platform::MillisecondSource> m_clock { platform::setTickSource, [this] {
                                                                      ++reads;
                                                                      const std::uint64_t now
                                                                          = m_now;
                                                                      m_now += m_step;
                                                                      return now;
                                                                  } };
};

class Helpers : public LessonWindowTest
{
protected:
    void SetUp() override
    {
        LessonWindowTest::SetUp();
        // Must come before the window opens, since picture files missing at start-up are reported
        // in an error box then.
        writeAssets();
        openWindow();
    }

    // Puts the recording fake into the replay player.
    void recordPlayer(std::vector<std::string> failing = {})
    {
        // The player owns the device while the test keeps its own hold on the shared log. Call
        // this before play(), or the recording goes to the real device and the log stays empty.
        lesson->MediaPlayer1->setDevice(std::make_unique<RecordingDevice>(log, std::move(failing)));
    }

    // A recording started as the pages start one: through the window's sound.
    void play(const std::string& path) { lesson->sound().playRecording(path); }
    // A verdict as the quiz pages give it: its sound through the window's
    // sound, its words in the label.
    void verdict(QLabel& label, bool right)
    {
        lesson->sound().playFeedback(
            right ? lesson::content::RightAnswerSound : lesson::content::WrongAnswerSound);
        lesson::showVerdictText(&label, right);
    }

    std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(Helpers, SecondRecordingClosesTheFirstAndPlayReplaysIt)
{
    recordPlayer();
    play("Sounds\\a.wav");
    play("Sounds\\i.wav");
    // Replaying adds a lone "play" to the log: the second recording is still open, so it is not
    // opened again.
    lesson->MediaPlayer1->button(toolkit::MediaPlayer::Play)->click();
    EXPECT_EQ(*log,
        (Log { "open Sounds\\a.wav", "play", "close", "open Sounds\\i.wav", "play", "play" }));
    EXPECT_EQ(lesson->MediaPlayer1->fileName(), "Sounds\\i.wav");
}

TEST_F(Helpers, RealRecordingsOpenAndAMissingOneIsReportedWithThePlayerClosed)
{
    play("Sounds\\a.wav");
    // These two calls stand outside runHandler, so a recording that failed to open would throw and
    // fail the test.
    play("Sounds\\I.WAV");
    const toolkit::SoundDevice& device = lesson->MediaPlayer1->device();
    EXPECT_NE(device.state(), toolkit::SoundDevice::State::Closed);

    bool finished = false;
    // The error leaves play() as an exception, which skips the assignment below; runHandler
    // catches it and shows the box.
    toolkit::runHandler([&] {
        play("Sounds\\missing.wav");
        finished = true;
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(errorBoxes,
        QStringList {
            QStringLiteral("サウンドファイルが見つかりません.\nファイル: Sounds/missing.wav") });
    // The recording opened earlier does not survive the failed attempt: the player ends up closed,
    // with Stop disabled.
    EXPECT_EQ(device.state(), toolkit::SoundDevice::State::Closed);
    EXPECT_FALSE(lesson->MediaPlayer1->button(toolkit::MediaPlayer::Stop)->isEnabled());

    // A folder where the recording should be is no recording, but it is there.
    QDir().mkpath(QStringLiteral("Sounds/u.wav"));
    // Emptied so that the next comparison sees only the second message, whose wording differs from
    // that for a missing file.
    errorBoxes.clear();
    toolkit::runHandler([this] { play("Sounds\\u.wav"); });
    EXPECT_EQ(errorBoxes,
        QStringList {
            QStringLiteral("サウンドファイルを読み込めません.\nファイル: Sounds/u.wav") });
}

TEST_F(Helpers, DeviceErrorWithoutTextReadsUnknownError)
{
    recordPlayer({ "Sounds\\a.wav" });
    toolkit::runHandler([this] { play("Sounds\\a.wav"); });
    EXPECT_EQ(errorBoxes, QStringList { QStringLiteral("原因不明のエラー.") });
}

TEST_F(Helpers, FeedbackSetsTheLabelAndLeavesTheRecordingOpen)
{
    recordPlayer();
    Log feedback;
    testsupport::ScopedHook sounds(toolkit::setFeedbackSoundPlayer,
        [&](const std::string& path) { feedback.push_back(path); });
    play("Sounds\\a.wav");
    QLabel label;
    QFont bold = label.font();
    // Bold is set beforehand to show that a verdict changes the text and colour but keeps the
    // label's own font.
    bold.setBold(true);
    label.setFont(bold);

    struct Step
    {
        bool right;
        const char* text;
        QColor colour;
    };
    // Wrong comes twice and right returns at the end, so a repeated verdict must sound again and
    // red must turn back to green.
    for (const Step& step :
        { Step { true, "正解！", QColor(0, 128, 0) }, Step { false, "間違い！", QColor(255, 0, 0) },
            Step { false, "間違い！", QColor(255, 0, 0) },
            Step { true, "正解！", QColor(0, 128, 0) } }) {
        verdict(label, step.right);
        EXPECT_EQ(label.text(), QString::fromUtf8(step.text));
        EXPECT_EQ(label.palette().color(QPalette::WindowText), step.colour);
    }
    EXPECT_TRUE(label.font().bold());
    EXPECT_EQ(feedback,
        (Log { "Sounds\\Tada.wav", "Sounds\\Chord.wav", "Sounds\\Chord.wav", "Sounds\\Tada.wav" }));
    EXPECT_EQ(*log, (Log { "open Sounds\\a.wav", "play" }));
}

TEST_F(Helpers, WaitAcrossTheCounterWrapLastsItsNormalLength)
{
    // The readings stand 20, 13 and 6 below 2^32, then 1 above it, so the wrap falls at the third
    // check, in the middle of the wait.
    SteppedClock clock((std::uint64_t { 1 } << 32) - 20, 7);
    lesson::WaitMs(50);
    // Start, then checks at 7, 14, ..., 56: the first past 50 ends the wait.
    EXPECT_EQ(clock.reads, 1 + 8);
}

TEST_F(Helpers, ZeroWaitStillDispatchesPendingMessages)
{
    SteppedClock clock(1000, 1);
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    lesson::WaitMs(0);
    EXPECT_TRUE(ran);
    // One reading for the start and one check, at 1 ms, which is already past 0.
    EXPECT_EQ(clock.reads, 2);
}

TEST_F(Helpers, HandlerClickedDuringAWaitRunsToItsEndInsideIt)
{
    Log order;
    QTimer::singleShot(0, [&] {
        order.push_back("inner start");
        lesson::WaitMs(10);
        order.push_back("inner end");
    });
    order.push_back("outer start");
    // The inner handler runs on top of this wait's stack, so this call cannot return before the
    // inner one has ended.
    lesson::WaitMs(60);
    order.push_back("outer end");
    EXPECT_EQ(order, (Log { "outer start", "inner start", "inner end", "outer end" }));
}

TEST_F(Helpers, QuitDuringAWaitLetsTheHandlerFinishAndEndsAtTheMainLoop)
{
    recordPlayer();
    Log order;
    // Becomes null if the window is deleted, which shows whether the quit destroyed it.
    QPointer<lesson::TLesson1> window = lesson;
    QTimer::singleShot(0, [&] {
        SteppedClock clock(0, 25);
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        lesson::WaitMs(100);
        // Six readings are the start and checks at 25, 50, 75, 100 and 125: exactly 100 does not
        // end the wait, and the quit does not shorten it.
        order.push_back("waited " + std::to_string(clock.reads));
        play("Sounds\\i.wav");
        lesson::WaitMs(5);
        order.push_back("end");
    });
    // Returns only if the quit issued inside the nested wait still reaches this loop once the
    // handler is done.
    QCoreApplication::exec();
    EXPECT_EQ(order, (Log { "waited 6", "end" }));
    EXPECT_TRUE(window);
    EXPECT_EQ(*log, (Log { "open Sounds\\i.wav", "play" }));
}

// After the learner's quit a handler still runs to its end, showing what it
// shows, but neither waits nor makes a sound: not the player, not a verdict.
TEST_F(Helpers, AfterTheQuitWaitsReturnAtOnceAndNothingSounds)
{
    recordPlayer();
    Log feedback;
    testsupport::ScopedHook sounds(toolkit::setFeedbackSoundPlayer,
        [&](const std::string& path) { feedback.push_back(path); });
    toolkit::requestQuit();
    SteppedClock clock(0, 10);
    lesson::WaitMs(50);
    // The wait returns before taking even its starting reading.
    EXPECT_EQ(clock.reads, 0);
    play("Sounds\\a.wav");
    lesson->MediaPlayer1->button(toolkit::MediaPlayer::Play)->click();
    QLabel label;
    verdict(label, false);
    EXPECT_EQ(label.text(), QStringLiteral("間違い！"));
    // Not even an "open" is logged, so the recording is skipped altogether and not merely
    // silenced.
    EXPECT_EQ(*log, Log {});
    EXPECT_EQ(feedback, Log {});
    EXPECT_TRUE(errorBoxes.isEmpty());
}

TEST_F(Helpers, StormOfClicksDuringNestedWaitsEndsCleanly)
{
    QPushButton button;
    int finished = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, toolkit::guarded([&] {
        lesson::WaitMs(2);
        // The count is read after the wait, so the recordings alternate in the order handlers
        // finish, even when they are nested.
        play(finished % 2 ? "Sounds\\a.wav" : "Sounds\\i.wav");
        ++finished;
    }));
    // Queued clicks are delivered only when events are dispatched, so each handler's wait can
    // start further handlers inside itself.
    for (int i = 0; i < 100; ++i)
        QMetaObject::invokeMethod(&button, &QPushButton::click, Qt::QueuedConnection);
    lesson::WaitMs(5);
    // The count rises only after play() has returned, so leaving this loop means all hundred
    // handlers got through their recording.
    while (finished < 100)
        QCoreApplication::processEvents();
    EXPECT_TRUE(errorBoxes.isEmpty());
    EXPECT_NE(lesson->MediaPlayer1->device().state(), toolkit::SoundDevice::State::Closed);
}

} // namespace
