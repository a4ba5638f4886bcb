// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "strokes/writing.h"
#include "study/writinggrid.h"
#include "study/writingsession.h"

#include <QPixmap>
#include <QPolygonF>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QLabel;
class QPushButton;
class QTabletEvent;
class QVariantAnimation;

namespace lesson {
class LessonSound;
}

namespace practice {
class Record;
}

namespace study {

// "書いてみよう": a letter of both lessons or a syllable of their charts,
// written stroke by stroke on the grid and judged at each stroke (its place,
// direction, shape and order). Three misses on a stroke show its start and
// draw it once. When done, the recording plays and the letter is rated in
// the practice record as a writing item. A demonstration draws the strokes
// one by one with an arrow, at a chosen speed, stepping back and forth.
// Every verdict is the text of the named status label. A child window of the
// main window, made on first use.
class TWriting : public QWidget
{
    Q_OBJECT
public:
    using RecordSource = std::function<practice::Record*()>;
    using SoundSource = std::function<lesson::LessonSound*()>;

    TWriting(RecordSource record, SoundSource sound, QWidget* parent = nullptr);
    ~TWriting() override;

    static constexpr QSize DesignSize { 540, 390 };

    // What can be written, as the study items give it (writingChoices()).
    struct Choice
    {
        QString text; // "ㄱ", "가"
        std::string recording;
        bool letter;
        QString group; // of a syllable: "左右（가）"; empty for a letter
    };
    static const std::vector<Choice>& choices();

    // Starts writing `text` (a choice's text, or any Hangul syllable or letter
    // of the table) afresh; false, with nothing changed, for anything else.
    bool choose(const QString& text);
    // The Hangul of `text` written one character after another: the first
    // now, each next when the pen starts after the one before is done.
    // Characters that cannot be written are skipped; false when none can.
    bool writeText(const QString& text);
    QString chosen() const { return m_text; }
    void setLevel(int level); // 1: the model faintly behind; 2: nothing
    void restart();

    // The demonstration: from the start, one stroke on, one stroke back.
    void replay();
    void stepForward();
    void stepBack();
    bool demonstrating() const { return m_demo.active(); }

    const strokes::Writing* writing() const { return m_writing ? &*m_writing : nullptr; }

private:
    void strokeDrawn(const std::vector<strokes::Point>& points);
    void penPressed();
    void finish();
    void enterDemonstration();
    void demonstrateNext(bool goOn);
    void showDemonstrationStep();
    int strokeMs() const;
    void setStatus(const QString& text, QColor colour = Qt::black);

    RecordSource m_record;
    SoundSource m_sound;
    QString m_text;
    std::string m_recording;
    std::optional<strokes::Writing> m_writing;
    StrokeDemonstration m_demo;
    std::u32string m_queue; // of writeText: what comes after the one written
    QLabel* m_pointerNote;
    QComboBox* m_letterCombo;
    QComboBox* m_syllableCombo;
    QLineEdit* m_textEdit; // any Hangul, typed or pasted
    QPushButton* m_writeButton;
    QComboBox* m_levelCombo;
    // やさしい, ふつう, きびしい: the judge's tolerances, kept in the settings file.
    QComboBox* m_strictnessCombo;
    QPushButton* m_restartButton;
    WritingGrid* m_grid;
    QPushButton* m_demoButton;
    QComboBox* m_speedCombo;
    QPushButton* m_backButton;
    QPushButton* m_forwardButton;
    QPushButton* m_replayButton;
    QLabel* m_statusLabel;
};

} // namespace study
