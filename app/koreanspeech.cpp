// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/koreanspeech.h"

#include "voice/voice.h"

#include <QMetaObject>

namespace app {

VoiceSpeech::VoiceSpeech(QObject* parent)
    : QObject(parent)
{ }

VoiceSpeech::~VoiceSpeech()
{
    {
        const std::lock_guard lock(m_lock);
        m_stopping = true;
        m_pending.reset();
    }
    m_wake.notify_one();
    if (m_worker.joinable())
        m_worker.join();
}

QString VoiceSpeech::unavailableHint() const
{
    if (!m_hint)
        m_hint = QString::fromStdString(voice::unavailableReason());
    return *m_hint;
}

void VoiceSpeech::start(const QString& text, const QString& wavPath, Done done)
{
    m_done = std::move(done);
    {
        const std::lock_guard lock(m_lock);
        // Replaces a request the worker has not taken yet: it is cancelled.
        m_pending = Request { ++m_latest, text.toStdString(), wavPath.toStdString() };
    }
    if (!m_worker.joinable())
        m_worker = std::thread([this] { work(); });
    m_wake.notify_one();
}

void VoiceSpeech::work()
{
    for (;;) {
        Request request;
        {
            std::unique_lock lock(m_lock);
            m_wake.wait(lock, [this] { return m_stopping || m_pending; });
            if (m_stopping)
                return;
            request = std::move(*m_pending);
            m_pending.reset();
        }
        QString error;
        try {
            voice::writeWav(request.wavPath, voice::say(request.text));
        } catch (const std::exception& e) {
            error = QString::fromStdString(e.what());
        }
        // Queued to this object's thread; dropped if the object is gone by then.
        QMetaObject::invokeMethod(
            this, [this, id = request.id, error] { finished(id, error); }, Qt::QueuedConnection);
    }
}

void VoiceSpeech::finished(std::uint64_t id, const QString& error)
{
    if (id != m_latest || !m_done)
        return; // a later start() cancelled it
    std::exchange(m_done, nullptr)(error);
}

} // namespace app
