// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "kana/kanahangul.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <memory>

class QGridLayout;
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

// "名前をハングルで": the learner types a name in kana and sees its Hangul
// drawn by the program's renderer (the official form and, where a long vowel
// was dropped, the everyday form beside it), the same as text to copy, a
// breakdown kana by kana, and can hear it spoken. A child window of the main
// window, made the first time it is asked for.
class TNameHangul : public QWidget
{
    Q_OBJECT
public:
    explicit TNameHangul(QWidget* parent = nullptr);
    ~TNameHangul() override;

    // The design size of the whole child window, frame included.
    static constexpr QSize DesignSize { 540, 380 };
    // The margin around the drawing in each paint box, in canvas pixels.
    static constexpr int DrawingMargin = 4;

    // Replaces the speech maker (espeak-ng) or the sound device (the
    // program's audio output); tests put fakes here.
    void setSpeech(std::unique_ptr<SpeechMaker> speech);
    void setSoundDevice(std::unique_ptr<toolkit::SoundDevice> device);

    // Canvas pixels per font pixel: 3, or 2 when the name is too long for 3.
    // The boxes choose it again whenever their size changes.
    int drawingScale() const { return m_scale; }
    // Where the first cell is drawn: the names stand in the middle of the
    // boxes' height at either scale.
    QPoint drawingOrigin() const;
    const kana::Result& result() const { return m_result; }

    void Edit1Change();
    void SpeedButton1Click();

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* SpeedButton1;
    QLabel* Label2;
    toolkit::PaintBox* PaintBox1;
    QLineEdit* Edit2;
    QLabel* Label3;
    toolkit::PaintBox* PaintBox2;
    QLineEdit* Edit3;
    QLabel* Label5;
    QTableWidget* StringGrid1;
    QLabel* Label4;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeForms();
    int chooseScale() const;
    void drawForm(toolkit::PaintBox* box, const std::string& jamo);
    void redraw();
    void showMessage(const QString& text, bool error);
    void updateSpeaker();
    void speechMade(const QString& wavPath, const QString& error);

    kana::Result m_result;
    int m_scale = 3;
    QGridLayout* m_forms;
    bool m_beside = true;
    std::unique_ptr<SpeechMaker> m_speech;
    std::unique_ptr<toolkit::SoundDevice> m_sound;
    std::unique_ptr<QTemporaryDir> m_speechDir;
    QString m_playedWav;
    int m_speechCount = 0;
};

} // namespace app
