// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/audiovoice.h"

#include "platform/assetpath.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>

namespace toolkit {
namespace {

QAudioFormat::SampleFormat sampleFormat(platform::WavSound::SampleType type)
{
    using Type = platform::WavSound::SampleType;
    switch (type) {
    case Type::UInt8:
        return QAudioFormat::UInt8;
    case Type::Int16:
        return QAudioFormat::Int16;
    case Type::Int32:
        return QAudioFormat::Int32;
    case Type::Float:
        return QAudioFormat::Float;
    }
    return QAudioFormat::Unknown;
}

} // namespace

PcmSource::PcmSource(QObject* parent)
    : QIODevice(parent)
{
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void PcmSource::setPcm(QByteArray pcm)
{
    m_pcm = std::move(pcm);
    m_position = 0;
}

void PcmSource::rewind()
{
    m_position = 0;
}

qint64 PcmSource::bytesAvailable() const
{
    return m_pcm.size() - m_position + QIODevice::bytesAvailable();
}

qint64 PcmSource::readData(char* data, qint64 maxSize)
{
    const qint64 count = std::min(maxSize, m_pcm.size() - m_position);
    std::memcpy(data, m_pcm.constData() + m_position, static_cast<std::size_t>(count));
    m_position += count;
    m_taken += count;
    return count;
}

AudioVoice::AudioVoice(QObject* parent)
    : QObject(parent)
{ }

AudioVoice::~AudioVoice()
{
    retireSink();
}

void AudioVoice::retireSink()
{
    if (!m_sink)
        return;
    // Destroying an audio sink dispatches pending events (the PulseAudio
    // sink does so in its destructor), which would run other handlers in the
    // middle of this one or reach widgets being torn down. A stopped sink is
    // silent and holds no stream, so it is left for the event loop to delete.
    m_sink->stop();
    disconnect(m_sink, nullptr, this, nullptr);
    m_sink->deleteLater();
    m_sink = nullptr;
}

void AudioVoice::open(const std::string& tablePath)
{
    close();
    load(platform::readWavFile(platform::resolveAssetPath(tablePath)));
}

void AudioVoice::load(const platform::WavSound& sound)
{
    close();
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(sampleFormat(sound.type));
    m_format = format;
    m_source.setPcm(QByteArray(sound.samples.data(), static_cast<qsizetype>(sound.samples.size())));
    m_state = State::Stopped;
}

void AudioVoice::close()
{
    if (m_sink)
        m_sink->stop();
    m_source.setPcm({});
    m_state = State::Closed;
}

bool AudioVoice::hasOutput() const
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

bool AudioVoice::ensureSink()
{
    // A sink keeps the output it was made for, so follow the default output
    // at every start: headphones or a headset plugged in, the sound server's
    // sink removed and added again. Started on an output that has gone, the
    // PulseAudio sink would wait for ever for its stream.
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (m_sink && m_sink->format() == m_format && !output.isNull() && output.id() == m_outputId)
        return true;
    retireSink();
    if (output.isNull())
        return false;
    m_sink = new QAudioSink(output, m_format);
    m_outputId = output.id();
    connect(m_sink, &QAudioSink::stateChanged, this, &AudioVoice::sinkStateChanged);
    return true;
}

void AudioVoice::play()
{
    switch (m_state) {
    case State::Closed:
        return;
    case State::Paused:
        if (m_sink)
            m_sink->resume();
        m_state = State::Playing;
        return;
    case State::Stopped:
    case State::Playing:
        break;
    }
    if (m_sink)
        m_sink->stop();
    m_source.rewind();
    if (!ensureSink())
        return; // nothing to play to: the recording stays open and silent
    // Room for a whole short recording: the sink then takes it in one go and a
    // busy handler cannot starve it halfway.
    const qint64 bytesPerSecond = m_format.bytesForDuration(1'000'000);
    m_sink->setBufferSize(static_cast<qsizetype>(
        std::clamp<qint64>(m_source.bytesAvailable(), bytesPerSecond / 4, bytesPerSecond * 4)));
    m_state = State::Playing;
    m_sink->start(&m_source);
}

void AudioVoice::pause()
{
    if (m_state != State::Playing)
        return;
    if (m_sink)
        m_sink->suspend();
    m_state = State::Paused;
}

void AudioVoice::stop()
{
    if (m_state == State::Closed)
        return;
    if (m_sink)
        m_sink->stop();
    m_source.rewind();
    m_state = State::Stopped;
}

void AudioVoice::sinkStateChanged(QAudio::State sinkState)
{
    // Idle: the sink has taken the whole recording, whose end is still
    // sounding; it must not be stopped here or that end would be cut off.
    if (m_state == State::Playing
        && (sinkState == QAudio::IdleState || sinkState == QAudio::StoppedState))
        m_state = State::Stopped;
}

} // namespace toolkit
