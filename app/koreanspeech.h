// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace app {

// Makes a recording of Korean text without blocking: start() returns at once
// and the outcome arrives later, from the event loop. Tests put a fake here.
class SpeechMaker
{
public:
    using Done = std::function<void(const QString& error)>;

    virtual ~SpeechMaker() = default;

    // Empty when speech can be made; otherwise what the learner must install.
    virtual QString unavailableHint() const = 0;

    // Writes text, spoken, as a WAV file at wavPath, then calls done with an
    // empty error, or with the reason it failed. A later start() cancels an
    // earlier one, whose done is then never called.
    virtual void start(const QString& text, const QString& wavPath, Done done) = 0;
};

// The program's own voice (voice::say), made on a worker thread of its own
// so that the window never waits; the outcome comes back to the thread that
// called start() through its event loop. No process is started.
class VoiceSpeech : public QObject, public SpeechMaker
{
    Q_OBJECT
public:
    explicit VoiceSpeech(QObject* parent = nullptr);
    // Waits for a recording being made (a fraction of a second); the outcome
    // of any request is then never reported.
    ~VoiceSpeech() override;

    QString unavailableHint() const override;
    void start(const QString& text, const QString& wavPath, Done done) override;

private:
    struct Request
    {
        std::uint64_t id;
        std::string text;
        std::string wavPath;
    };

    void work();
    void finished(std::uint64_t id, const QString& error);

    // The worker's side: the latest request not yet taken.
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::optional<Request> m_pending;
    bool m_stopping = false;
    std::thread m_worker;

    // The caller's side.
    std::uint64_t m_latest = 0;
    Done m_done;
    // Asked on every change of the name; the answer cannot change while the
    // program runs.
    mutable std::optional<QString> m_hint;
};

} // namespace app
