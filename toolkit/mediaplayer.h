// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "toolkit/sounddevice.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <string>

class QToolButton;

namespace toolkit {

// Media player control: a strip of nine buttons over one sound device,
// holding at most one open recording. Its buttons follow the device: before
// the first successful open and after a failed one only Play looks usable and
// no button does anything; with a recording open, Play, Pause and Stop work.
// The other six (Next, Prev, Step, Back, Record, Eject) stay disabled: a
// short WAV recording has no tracks, steps or media to eject, and recording
// is not part of the lesson. A button that its parent cuts off, wholly or in
// part, is hidden, so that a screen reader does not report it as showing.
class MediaPlayer : public QWidget
{
    Q_OBJECT

public:
    enum Button { Play, Pause, Stop, Next, Prev, Step, Back, Record, Eject };
    static constexpr int ButtonCount = 9;

    explicit MediaPlayer(QWidget* parent = nullptr);
    ~MediaPlayer() override;

    // Uses another device (tests put a fake here); closes the old one.
    void setDevice(std::unique_ptr<SoundDevice> device);
    SoundDevice& device() const { return *m_device; }

    void setFileName(const std::string& tablePath) { m_fileName = tablePath; }
    const std::string& fileName() const { return m_fileName; }

    // Closes what is open, then opens fileName(). Throws
    // platform::DeviceError, leaving the player closed.
    void open();
    void close();
    // Play starts from the start (rewinding a recording that has ended) or
    // resumes a paused one; Pause pauses or resumes; Stop stops and rewinds.
    // Once quitting is requested (toolkit::requestQuit) Open and Play do
    // nothing: the program ends without another word.
    void play();
    void pause();
    void stop();

    QToolButton* button(Button which) const { return m_buttons[which]; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<SoundDevice> m_device;
    std::string m_fileName;
    std::array<QToolButton*, ButtonCount> m_buttons {};

    QPointer<QWidget> m_watchedParent;

    void updateButtons();
    void watchParent();
    void hideClippedButtons();
};

} // namespace toolkit
