// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// The voice against outputs that come and go, on a PulseAudio server of the
// test's own (so that removing its outputs disturbs no other test). This is
// an executable of its own: Qt's audio layer connects once per process, and
// must first connect to that server.
#include "fixtures.h"

#include "toolkit/audiovoice.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

using testsupport::TemporaryCurrentDir;

bool waitUntil(const std::function<bool()>& done, int ms = 10000)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A PulseAudio server in a temporary folder with one null sink, "first", as
// its only output; pactl and parec reach it through PULSE_SERVER. Should the
// test be killed, the server ends by itself 10 s after its last client.
class SoundServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* tool : { "pulseaudio", "pactl", "parec" }) {
            if (!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                continue;
            if (qEnvironmentVariableIsSet("HANMIRE_REQUIRE_AUDIO"))
                FAIL() << tool << " is missing, though audio is required";
            GTEST_SKIP() << tool << " is missing";
        }
        ASSERT_TRUE(m_dir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.filePath(QStringLiteral("state")));
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString socket = m_dir.filePath(QStringLiteral("native"));
        m_server.start(QStringLiteral("pulseaudio"),
            { QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                QStringLiteral("--exit-idle-time=10"), QStringLiteral("--use-pid-file=no"),
                QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket,
                QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=first") });
        ASSERT_TRUE(m_server.waitForStarted());
        m_previousServer = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:" + socket.toLocal8Bit());
        ASSERT_TRUE(waitUntil([] { return pactl({ "info" }); }))
            << "the sound server did not start";
    }

    void TearDown() override
    {
        m_server.kill();
        m_server.waitForFinished();
        if (m_previousServer.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", m_previousServer);
    }

    static bool pactl(std::initializer_list<const char*> arguments)
    {
        QStringList list;
        for (const char* argument : arguments)
            list << QString::fromLatin1(argument);
        QProcess process;
        process.start(QStringLiteral("pactl"), list);
        return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    // Waits until Qt reports that output as the default ("" for none).
    static bool defaultOutputBecomes(const QByteArray& id)
    {
        return waitUntil([&] { return QMediaDevices::defaultAudioOutput().id() == id; });
    }

    // Plays the voice's recording and listens at the sink's monitor: true once
    // a sample louder than a whisper arrives there.
    static bool heardAt(toolkit::AudioVoice& voice, const char* sink)
    {
        QProcess recorder;
        recorder.start(QStringLiteral("parec"),
            { QStringLiteral("-d"), QString::fromLatin1(sink) + QStringLiteral(".monitor"),
                QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                QStringLiteral("--rate=22050"), QStringLiteral("--channels=1") });
        // The monitor of a running null sink streams silence; once it does,
        // the recorder is listening.
        if (!recorder.waitForStarted() || !recorder.waitForReadyRead(5000))
            return false;
        voice.play();
        bool loud = false;
        QByteArray pending;
        waitUntil([&] {
            pending += recorder.readAll();
            for (qsizetype i = 0; i + 1 < pending.size() && !loud; i += 2) {
                std::int16_t sample;
                std::memcpy(&sample, pending.constData() + i, 2);
                loud = std::abs(sample) > 1000;
            }
            pending = pending.right(pending.size() % 2);
            return loud;
        });
        recorder.kill();
        recorder.waitForFinished();
        return loud;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    QByteArray m_previousServer;
};

// A voice made on one output goes on playing when the learner's output
// changes (headphones, a headset), and when the server's output is removed
// and added again: each recording plays on the default output of its moment,
// and while there is none it is silent, never stuck.
TEST_F(SoundServer, VoiceFollowsTheDefaultOutputAndComesBackWithIt)
{
    TemporaryCurrentDir dir;
    testsupport::writeWav(QStringLiteral("Sounds/a.wav"), 300, 22050);
    toolkit::AudioVoice voice;
    voice.open("Sounds\\a.wav");
    ASSERT_TRUE(defaultOutputBecomes("first"));
    EXPECT_TRUE(heardAt(voice, "first"));

    ASSERT_TRUE(pactl({ "load-module", "module-null-sink", "sink_name=second" }));
    ASSERT_TRUE(pactl({ "set-default-sink", "second" }));
    ASSERT_TRUE(defaultOutputBecomes("second"));
    EXPECT_TRUE(heardAt(voice, "second")) << "the voice stayed on the output it was made for";

    ASSERT_TRUE(pactl({ "unload-module", "module-null-sink" }));
    ASSERT_TRUE(defaultOutputBecomes(""));
    voice.play();
    EXPECT_FALSE(voice.hasOutput());

    ASSERT_TRUE(pactl({ "load-module", "module-null-sink", "sink_name=first" }));
    ASSERT_TRUE(pactl({ "set-default-sink", "first" }));
    ASSERT_TRUE(defaultOutputBecomes("first"));
    EXPECT_TRUE(heardAt(voice, "first")) << "no sound once the output came back";
}

} // namespace
