// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/koreanspeech.h"

#include "toolkit/handler.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace app {

// Turns text into a WAV file by running espeak-ng as a child process. start() drops the run in
// progress, launches a new one and feeds it the text; the error and finished signals then meet in
// one closure that reports the outcome. m_process marks the current run, and a process that no
// longer matches it is ignored. cancel() detaches a run without reporting it.
EspeakSpeech::EspeakSpeech(QString program, QObject* parent)
    : QObject(parent)
    , m_program(program.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("espeak-ng"))
                                  : std::move(program))
{ }

EspeakSpeech::~EspeakSpeech()
{
    // Disconnects first, so that the process, a child destroyed later by QObject, cannot call back
    // into a half-destroyed object.
    cancel();
}

QStringList EspeakSpeech::arguments(const QString& wavPath)
{
    // -b 1: the input is UTF-8.
    return { QStringLiteral("-v"), QStringLiteral("ko"), QStringLiteral("-b"), QStringLiteral("1"),
        QStringLiteral("-w"), wavPath, QStringLiteral("--stdin") };
}

QString EspeakSpeech::unavailableHint() const
{
    if (!m_program.isEmpty() && QFileInfo(m_program).isExecutable())
        return {};
    return QStringLiteral(
        "発音には espeak-ng が必要です。パッケージ espeak-ng をインストールしてください。");
}

void EspeakSpeech::cancel()
{
    if (!m_process)
        return;
    QProcess* process = m_process;
    m_process = nullptr;
    disconnect(process, nullptr, this, nullptr);
    process->kill();
    // Deleted once it has ended; deleting a running QProcess waits for it.
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    // Already ended: finished will not come again to trigger the deletion.
    if (process->state() == QProcess::NotRunning)
        process->deleteLater();
}

void EspeakSpeech::start(const QString& text, const QString& wavPath, Done done)
{
    cancel();
    auto* process = new QProcess(this);
    m_process = process;
    process->setProgram(m_program);
    process->setArguments(arguments(wavPath));
    // Only standard output is discarded; standard error is read for the failure message.
    process->setStandardOutputFile(QProcess::nullDevice());

    // Reported once: a process that fails to start may still signal finished.
    auto finish = [this, process, done = std::move(done)](const QString& error) {
        if (m_process != process)
            return;
        // Cleared before done runs, so done may call start() again without cancelling anything.
        m_process = nullptr;
        disconnect(process, nullptr, this, nullptr);
        process->deleteLater();
        done(error);
    };
    connect(process, &QProcess::errorOccurred, this,
        toolkit::guarded([process, finish](QProcess::ProcessError error) {
            // Other errors are left to the finished handler: a crash, for example, arrives there
            // as CrashExit.
            if (error == QProcess::FailedToStart)
                finish(QStringLiteral("espeak-ng を起動できません: ") + process->errorString());
        }));
    connect(process, &QProcess::finished, this,
        toolkit::guarded([process, finish](int code, QProcess::ExitStatus status) {
            if (status == QProcess::NormalExit && code == 0) {
                finish({});
                return;
            }
            const QString detail
                = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
            finish(QStringLiteral("espeak-ng が音声を作れませんでした")
                + (detail.isEmpty() ? QString() : QStringLiteral(": ") + detail));
        }));
    process->start();
    process->write(text.toUtf8());
    // Signals the end of the text; with its input left open, espeak-ng would go on waiting for
    // more.
    process->closeWriteChannel();
}

} // namespace app
