// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "kana/kanahangul.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTemporaryDir;

namespace toolkit {
class PaintBox;
class SoundDevice;
} // namespace toolkit

namespace app {

class SpeechMaker;

// "名前をハングルで": the learner types a name in kana and sees its official
// Hangul drawn by the program's renderer and as text to copy, under it the
// everyday spellings that differ from it (each named by its habit), a
// breakdown kana by kana, and can hear the official form spoken. A child
// window of the main window, made the first time it is asked for.
class TNameHangul : public QWidget
{
    Q_OBJECT
public:
    explicit TNameHangul(QWidget* parent = nullptr);
    ~TNameHangul() override;

    // The design size of the whole child window, frame included.
    static constexpr QSize DesignSize { 540, 380 };
    // The margin around the drawing in the paint box, in canvas pixels.
    static constexpr int DrawingMargin = 4;

    // Replaces the speech maker (the program's voice) or the sound device (the
    // program's audio output); tests put fakes here.
    void setSpeech(std::unique_ptr<SpeechMaker> speech);
    void setSoundDevice(std::unique_ptr<toolkit::SoundDevice> device);

    // Canvas pixels per font pixel: 3, 2 or 1, the largest at which the name
    // fits the box; below 1 (drawn in greys) when even 1 is too wide, so that
    // a long name is drawn smaller, never cut off. The box chooses it again
    // whenever its size changes.
    double drawingScale() const { return m_scale; }
    // Where the first cell is drawn: the name stands in the middle of the
    // box's height at every scale.
    QPoint drawingOrigin() const;
    const kana::Result& result() const { return m_result; }

    void nameChanged();
    void speakClicked();

    QLabel* nameLabel;
    QLineEdit* nameEdit;
    QPushButton* speakButton;
    QLabel* officialLabel;
    toolkit::PaintBox* officialDrawing; // the official form in the program's own jamo font
    QLineEdit* officialEdit;
    QLabel* variantsLabel; // the caption of the everyday spellings
    // One row per everyday spelling, in the order of kana::Habits: its habit
    // and its Hangul, shown only where it differs from the official form.
    std::array<QLabel*, kana::Habits.size()> habitLabels;
    std::array<QLineEdit*, kana::Habits.size()> variantEdits;
    QLabel* breakdownLabel;
    QTableWidget* breakdownTable;
    QLabel* messageLabel; // why a name was refused, or what to install for speech

private:
    double chooseScale() const;
    void drawForm();
    void showMessage(const QString& text, bool error);
    void updateSpeaker();
    void speechMade(const QString& wavPath, const QString& error);

    kana::Result m_result;
    double m_scale = 3;
    std::unique_ptr<SpeechMaker> m_speech;
    std::unique_ptr<toolkit::SoundDevice> m_sound;
    std::unique_ptr<QTemporaryDir> m_speechDir;
    QString m_playedWav;
    int m_speechCount = 0;
};

} // namespace app
