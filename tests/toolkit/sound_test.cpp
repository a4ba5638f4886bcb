// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "fixtures.h"
#include "scopedhook.h"

#include "platform/mediaerrors.h"
#include "toolkit/audiovoice.h"
#include "toolkit/errorbox.h"
#include "toolkit/feedbacksound.h"
#include "toolkit/mediaplayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using namespace std::string_literals;
using State = toolkit::SoundDevice::State;
using testsupport::TemporaryCurrentDir;
using testsupport::writeWav;
using toolkit::MediaPlayer;

// Tests sound from the WAV bytes up to the player's buttons. Small builders put RIFF files
// together byte by byte, so that the parser meets both the encodings it accepts and broken files,
// while sox supplies compressed ones. The player tests compare the device state and the row of
// enabled buttons after each step, and they allow for machines without an audio output. This class
// collects the text of error boxes in a list, so that a test can show that none was raised. The
// last test plays through the real output and counts bytes.
class ErrorBoxes
{
public:
    QStringList texts;

private:
    // Declared after texts on purpose: the list exists before the hook can write to it and is
    // destroyed after the hook. The lambda holds this, so the object must stay where it was made.
    testsupport::ScopedHook<toolkit::ErrorBoxPresenter> m_presenter { toolkit::setErrorBoxPresenter,
        [this](const QString& text) { texts << text; } };
};

// Entry i is the button with enum value i, so the expected lists below depend on the order of
// MediaPlayer::Button and need ButtonCount entries.
std::vector<bool> enabledButtons(const MediaPlayer& player)
{
    std::vector<bool> enabled;
    for (int i = 0; i < MediaPlayer::ButtonCount; ++i)
        enabled.push_back(player.button(static_cast<MediaPlayer::Button>(i))->isEnabled());
    return enabled;
}

const std::vector<bool> OnlyPlay = { true, false, false, false, false, false, false, false, false };
const std::vector<bool> PlayPauseStop
    = { true, true, true, false, false, false, false, false, false };

TEST(MediaPlayer, ButtonsDoNothingUntilARecordingIsOpen)
{
    ErrorBoxes boxes;
    MediaPlayer player;
    EXPECT_EQ(enabledButtons(player), OnlyPlay);
    // A click on a disabled button does nothing in Qt, so Play is the one that reaches the player
    // here. With no file open it must neither change the state nor raise a box.
    for (int i = 0; i < MediaPlayer::ButtonCount; ++i)
        player.button(static_cast<MediaPlayer::Button>(i))->click();
    EXPECT_EQ(player.device().state(), State::Closed);
    EXPECT_TRUE(boxes.texts.isEmpty());
}

// A button that the player's parent cuts off, in part too, is hidden, so that
// a screen reader does not report it as showing; it comes back once the
// parent leaves room for it.
TEST(MediaPlayer, ButtonsCutOffByTheParentAreHidden)
{
    QWidget panel;
    panel.resize(200, 33);
    auto* player = new MediaPlayer(&panel);
    // The player starts at x 100 in a panel 200 wide, so 100 of its 253 pixels fit, enough for
    // three whole buttons. Its height fits: 1 + 31 is within 33.
    player->setGeometry(100, 1, 253, 31);
    // isVisible is false for children of a window that is not shown, so the checks mean nothing
    // before this.
    panel.show();
    const auto shown = [&] {
        std::vector<bool> visible;
        for (int i = 0; i < MediaPlayer::ButtonCount; ++i)
            visible.push_back(player->button(static_cast<MediaPlayer::Button>(i))->isVisible());
        return visible;
    };
    EXPECT_EQ(shown(),
        (std::vector<bool> { true, true, true, false, false, false, false, false, false }));
    panel.resize(400, 33);
    EXPECT_EQ(shown(), std::vector<bool>(MediaPlayer::ButtonCount, true));
    // Here the player moves and the panel keeps its size, so the player must react to its own move
    // as well. 400 - 160 leaves 240 of 253 pixels: the last 13 are cut off, which hides the ninth
    // button.
    player->move(160, 1);
    EXPECT_EQ(
        shown(), (std::vector<bool> { true, true, true, true, true, true, true, true, false }));
}

TEST(MediaPlayer, PlayPauseAndStopFollowTheLearner)
{
    TemporaryCurrentDir dir;
    // Two seconds of sound, so that the recording does not run out between the clicks below.
    writeWav("Sounds/a.wav", 2000);
    MediaPlayer player;
    player.setFileName("Sounds\\a.wav");
    player.open();
    EXPECT_EQ(enabledButtons(player), PlayPauseStop);
    EXPECT_EQ(player.device().state(), State::Stopped);

    auto click = [&](MediaPlayer::Button which) { player.button(which)->click(); };
    auto* voice = static_cast<toolkit::AudioVoice*>(&player.device());
    // Without an audio output Play is expected to leave the device Stopped, so the test runs on
    // such machines too and skips just the Pause steps.
    const State playing = voice->hasOutput() ? State::Playing : State::Stopped;
    click(MediaPlayer::Play);
    EXPECT_EQ(player.device().state(), playing);
    if (playing == State::Playing) {
        click(MediaPlayer::Pause);
        EXPECT_EQ(player.device().state(), State::Paused);
        click(MediaPlayer::Pause); // a second Pause resumes
        EXPECT_EQ(player.device().state(), State::Playing);
    }
    click(MediaPlayer::Stop);
    EXPECT_EQ(player.device().state(), State::Stopped);
}

struct BadRecording
{
    const char* name;
    const char* file; // written into Sounds/x.wav; nullptr: no file
    // A std::string and not a char pointer, because the RIFF bytes contain zeros.
    std::string bytes; // or "<folder>": a folder in the file's place
    const char* message;
};

void PrintTo(const BadRecording& recording, std::ostream* out)
{
    *out << recording.name;
}

class FailedOpen : public ::testing::TestWithParam<BadRecording>
{
};

TEST_P(FailedOpen, ClosesTheOldRecordingAndReportsWhy)
{
    TemporaryCurrentDir dir;
    writeWav("Sounds/a.wav");
    // The "Missing" case has empty bytes and a null file, so it takes neither branch and nothing
    // is written.
    if (GetParam().bytes == "<folder>")
        QDir().mkpath(QString::fromLatin1(GetParam().file));
    else if (GetParam().file)
        testsupport::writeFile(GetParam().file, GetParam().bytes);
    MediaPlayer player;
    player.setFileName("Sounds\\a.wav");
    // This open succeeds, so the failing one below has a recording to close; otherwise the Closed
    // state at the end would prove nothing.
    player.open();
    player.setFileName("Sounds\\x.wav");
    try {
        player.open();
        FAIL() << "no error raised";
    } catch (const platform::DeviceError& error) {
        EXPECT_EQ(error.message(), GetParam().message);
        // The name was set with a backslash; the error gives it with "/".
        EXPECT_EQ(error.file(), "Sounds/x.wav") << "the box names the recording";
    }
    EXPECT_EQ(player.device().state(), State::Closed);
    EXPECT_EQ(enabledButtons(player), OnlyPlay);
}

std::string riff(const std::string& chunks)
{
    std::string size(4, '\0');
    // The RIFF size counts the four bytes of "WAVE" and the chunks, but not the eight bytes before
    // them. For TwoSamples alone, 4 + 12 = 16 is written as 10 00 00 00 in hex, low byte first on
    // any host.
    const auto n = static_cast<std::uint32_t>(4 + chunks.size());
    for (int i = 0; i < 4; ++i)
        size[i] = static_cast<char>(n >> (8 * i) & 0xFF);
    return "RIFF" + size + "WAVE" + chunks;
}

// fmt chunk: format code, 1 channel, 8000 Hz, given bits.
std::string fmt(std::uint16_t code, std::uint16_t bits)
{
    // The chunk id, then the body length 16, low byte first.
    std::string body = { 'f', 'm', 't', ' ', 16, 0, 0, 0 };
    // Code 0x1234 becomes the bytes 34 12. The rate bytes 40 1F read as 0x1F40, which is 8000.
    body += { static_cast<char>(code), static_cast<char>(code >> 8), 1, 0, 0x40, 0x1F, 0, 0 };
    // The byte rate stays zero and the block size stays 2 whatever the bits are. The frame counts
    // expected in the decoding test follow from the bits, not from these two fields.
    body += { 0, 0, 0, 0, 2, 0, static_cast<char>(bits), 0 };
    return body;
}

// The explicit length 8 keeps the zeros of the size field, at which a plain literal would end. The
// size is 4: two 16-bit samples, or another count at other widths.
const std::string TwoSamples = std::string("data\4\0\0\0", 8) + std::string(4, '\1');

// The cases separate three outcomes: no file or no readable one, a broken structure, and a sound
// structure in an encoding that cannot be played. In the last case the fmt chunk claims 0x7FFFFFFF
// bytes, which a reader must check against the file's end before it skips or copies that many.
INSTANTIATE_TEST_SUITE_P(Recordings, FailedOpen,
    ::testing::Values(BadRecording { "Missing", nullptr, "", "サウンドファイルが見つかりません" },
        // Something is there, so "not found" would mislead.
        BadRecording { "Folder", "Sounds/x.wav", "<folder>", "サウンドファイルを読み込めません" },
        BadRecording {
            "NotRiff", "Sounds/x.wav", "ID3 mp3 data", "サウンドファイルの形式が正しくありません" },
        BadRecording { "NoDataChunk", "Sounds/x.wav", riff(fmt(1, 16)),
            "サウンドファイルの形式が正しくありません" },
        BadRecording { "Adpcm", "Sounds/x.wav", riff(fmt(2, 4) + TwoSamples),
            "このサウンド形式は再生できません" },
        BadRecording { "UnknownCodec", "Sounds/x.wav", riff(fmt(0x1234, 16) + TwoSamples),
            "このサウンド形式は再生できません" },
        BadRecording { "NoFormatChunk", "Sounds/x.wav", riff(TwoSamples),
            "サウンドファイルの形式が正しくありません" },
        BadRecording { "FormatChunkPastTheEnd", "Sounds/x.wav",
            riff(fmt(1, 16).substr(0, 4) + "\xFF\xFF\xFF\x7F" + TwoSamples),
            "サウンドファイルの形式が正しくありません" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavFile, DecodesTheEncodingsItAccepts)
{
    struct Case
    {
        std::uint16_t code, bits;
        platform::WavSound::SampleType type;
        std::size_t frames;
    };
    using Type = platform::WavSound::SampleType;
    // The same four data bytes are cut up by sample width: four frames at 8 bits, two at 16, one
    // at 32. At 24 bits one frame uses three bytes and the fourth is left over.
    for (const Case& c : { Case { 1, 8, Type::UInt8, 4 }, Case { 1, 16, Type::Int16, 2 },
             Case { 1, 24, Type::Int32, 1 }, Case { 3, 32, Type::Float, 1 } }) {
        const platform::WavSound sound = platform::parseWav(riff(fmt(c.code, c.bits) + TwoSamples));
        EXPECT_EQ(sound.type, c.type) << c.bits;
        EXPECT_EQ(sound.frameCount(), c.frames) << c.bits;
        EXPECT_EQ(sound.sampleRate, 8000);
    }
    // 24-bit samples land in the top three bytes.
    const auto wide = platform::parseWav(riff(fmt(1, 24) + "data\3\0\0\0\x11\x22\x33"s));
    // The low byte is zero and comes first, so the sample reads 0x33221100 as a little-endian
    // 32-bit integer.
    EXPECT_EQ(wide.samples, (std::vector<char> { 0, 0x11, 0x22, 0x33 }));
    // A data chunk cut short by the end of the file plays as far as it goes.
    const auto cut = platform::parseWav(riff(fmt(1, 16) + "data\xE8\x03\0\0\1\2\3\4\5"s));
    // The chunk claims 0x03E8 = 1000 bytes but five follow: two whole 16-bit frames, with the odd
    // byte dropped.
    EXPECT_EQ(cut.frameCount(), 2u);
}

// Recordings a learner or teacher puts in place of the shipped ones, in the
// compressed encodings recorders write, made from a 16-bit tone by sox.
struct CompressedRecording
{
    const char* name;
    const char* soxEncoding;
};

void PrintTo(const CompressedRecording& recording, std::ostream* out)
{
    *out << recording.name;
}

class CompressedWav : public ::testing::TestWithParam<CompressedRecording>
{
};

TEST_P(CompressedWav, OpensAndDecodesCloseToTheTone)
{
    TemporaryCurrentDir dir;
    constexpr int Frames = 1600; // 200 ms at 8000 Hz
    writeWav("tone.wav", 200, 8000);
    // The encoding option stands before the output name, so it applies to that file. The order of
    // the redirections matters: error text goes to the old standard output and only then is normal
    // output discarded.
    const std::string command
        = "sox tone.wav -e "s + GetParam().soxEncoding + " Sounds/x.wav 2>&1 >/dev/null";
    // Sox does not create folders, so this one must exist before the command runs.
    QDir().mkdir(QStringLiteral("Sounds"));
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const platform::WavSound tone = platform::readWavFile("tone.wav");
    const platform::WavSound sound = platform::readWavFile("Sounds/x.wav");
    EXPECT_EQ(sound.sampleRate, 8000);
    EXPECT_EQ(sound.channels, 1);
    // These two assertions guard the loop below, which reads the samples as 16-bit integers and
    // takes Frames of them.
    ASSERT_EQ(sound.type, platform::WavSound::SampleType::Int16);
    ASSERT_GE(sound.frameCount(), static_cast<std::size_t>(Frames)); // ADPCM pads its last block
    const auto* want = reinterpret_cast<const std::int16_t*>(tone.samples.data());
    const auto* got = reinterpret_cast<const std::int16_t*>(sound.samples.data());
    double error = 0;
    // One factor is a double because the difference of two 16-bit samples can reach 65535, whose
    // square does not fit in an int. The root of the mean is then held below 600, 5% of the
    // amplitude.
    for (int i = 0; i < Frames; ++i)
        error += (want[i] - got[i]) * double(want[i] - got[i]);
    // The tone's amplitude is 12000: within a few percent of it, the codec's own loss.
    EXPECT_LT(std::sqrt(error / Frames), 600.0);

    MediaPlayer player;
    player.setFileName("Sounds\\x.wav");
    EXPECT_NO_THROW(player.open());
    EXPECT_EQ(player.device().state(), State::Stopped);
}

INSTANTIATE_TEST_SUITE_P(Encodings, CompressedWav,
    ::testing::Values(CompressedRecording { "ImaAdpcm", "ima-adpcm" },
        CompressedRecording { "MsAdpcm", "ms-adpcm" }, CompressedRecording { "MuLaw", "u-law" },
        CompressedRecording { "ALaw", "a-law" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FeedbackSound, MissingFileRaisesNothingAndLeavesTheReplayPlayerAlone)
{
    TemporaryCurrentDir dir;
    writeWav("Sounds/a.wav", 2000);
    ErrorBoxes boxes;
    MediaPlayer player;
    player.setFileName("Sounds\\a.wav");
    player.open();
    player.play();
    // Playing or Stopped, depending on whether the machine has an output, so the test compares
    // with this value and not with a fixed state.
    const State before = player.device().state();
    EXPECT_NO_THROW(toolkit::playFeedbackSound("Sounds\\Tada.wav"));
    EXPECT_EQ(player.device().state(), before);
    EXPECT_TRUE(boxes.texts.isEmpty());
}

// Plays through the real audio output: .ci/run starts a sound server with a
// null sink for this. Elsewhere, without any output, it is skipped unless
// HANMIRE_REQUIRE_AUDIO is set.
TEST(AudioVoice, WritesTheWholeRecordingToTheAudioOutput)
{
    TemporaryCurrentDir dir;
    writeWav("Sounds/Tada.wav", 300, 22050);
    toolkit::AudioVoice voice;
    if (!voice.hasOutput()) {
        if (qEnvironmentVariableIsSet("HANMIRE_REQUIRE_AUDIO"))
            FAIL() << "no audio output, though one is required";
        GTEST_SKIP() << "no audio output on this machine";
    }
    // The file on disk is Tada.wav, so opening it also goes through the lookup that ignores letter
    // case.
    voice.open("Sounds\\tada.wav");
    voice.play();
    // 22050 * 300 / 1000 = 6615 frames of two bytes, 13230 bytes in all.
    const qint64 recording = 22050 * 300 / 1000 * 2;
    // A null sink takes its data in large blocks, seconds apart.
    QDeadlineTimer deadline(15000);
    // The loop lets Qt handle events while it waits. A timeout just ends it, and the equality
    // check below then reports the shortfall; it also catches bytes written beyond the recording.
    while (voice.bytesPlayed() < recording && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(voice.bytesPlayed(), recording);
    // Play again: automatic rewind starts it over from the start.
    QDeadlineTimer again(15000);
    voice.play();
    while (voice.bytesPlayed() < 2 * recording && !again.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // bytesPlayed keeps counting across plays, so two full runs give 26460.
    EXPECT_EQ(voice.bytesPlayed(), 2 * recording);
}

} // namespace
