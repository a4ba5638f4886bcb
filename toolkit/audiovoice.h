// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "platform/wavfile.h"
#include "toolkit/sounddevice.h"

#include <QAudio>
#include <QAudioFormat>
#include <QByteArray>
#include <QIODevice>
#include <QObject>

class QAudioSink;

namespace toolkit {

// Hands a decoded recording to the audio sink from a position and counts
// what the sink has taken.
class PcmSource : public QIODevice
{
    Q_OBJECT

public:
    explicit PcmSource(QObject* parent = nullptr);

    void setPcm(QByteArray pcm);
    void rewind();
    // All bytes read since the source was made, over every rewind.
    qint64 bytesTaken() const { return m_taken; }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_pcm;
    qint64 m_position = 0;
    qint64 m_taken = 0;
};

// A sound device over Qt Multimedia's audio sink on the default output,
// which it follows: each start plays to the default output of that moment.
// The WAV file is decoded at open, so that open tells success from failure at
// once and playback starts without a decoding pipeline. Without any audio
// output the recording is still opened and judged; playing it is silent.
class AudioVoice : public QObject, public SoundDevice
{
    Q_OBJECT

public:
    explicit AudioVoice(QObject* parent = nullptr);
    ~AudioVoice() override;

    void open(const std::string& tablePath) override;
    void close() override;
    void play() override;
    void pause() override;
    void stop() override;
    State state() const override { return m_state; }

    // Replaces the open recording by sound already decoded.
    void load(const platform::WavSound& sound);
    // Bytes of PCM the audio output has taken since the voice was made.
    qint64 bytesPlayed() const { return m_source.bytesTaken(); }
    // False when there is no audio output to play to.
    bool hasOutput() const;

private:
    PcmSource m_source;
    QAudioFormat m_format;
    QAudioSink* m_sink = nullptr;
    QByteArray m_outputId; // the output m_sink plays to
    State m_state = State::Closed;

    bool ensureSink();
    void retireSink();
    void sinkStateChanged(QAudio::State sinkState);
};

} // namespace toolkit
