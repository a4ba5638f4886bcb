// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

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

// espeak-ng's Korean voice, run as a process of its own. It is started with
// an argument list (no shell), and the text goes to its standard input, so
// that no text, whatever it begins with, is read as an option.
class EspeakSpeech : public QObject, public SpeechMaker
{
    Q_OBJECT
public:
    // program: the command to run; empty looks "espeak-ng" up on PATH.
    explicit EspeakSpeech(QString program = {}, QObject* parent = nullptr);
    ~EspeakSpeech() override;

    // The arguments for writing standard input to wavPath.
    static QStringList arguments(const QString& wavPath);

    QString unavailableHint() const override;
    void start(const QString& text, const QString& wavPath, Done done) override;

private:
    void cancel();

    QString m_program;
    QPointer<QProcess> m_process;
};

} // namespace app
