// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "strokes/writing.h"
#include "study/writinggrid.h"

#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace lesson {
class LessonSound;
}

namespace practice {
class Record;
}

namespace app {

using study::WritingGrid;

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

    // What can be written, in lesson order: the letters of both lessons,
    // then the syllables of 第１課's chart and of 第２課's charts; each with
    // the recording that says it (a letter's: the syllable it is heard in).
    struct Choice
    {
        QString text; // "ㄱ", "가"
        std::string recording;
        bool letter;
    };
    static const std::vector<Choice>& choices();

    // Starts writing `text` (a choice's text) afresh.
    void choose(const QString& text);
    QString chosen() const { return m_text; }
    void setLevel(int level); // 1: the model faintly behind; 2: nothing
    void restart();

    // The demonstration: from the start, one stroke on, one stroke back.
    void replay();
    void stepForward();
    void stepBack();
    bool demonstrating() const { return m_demonstrating; }

    const strokes::Writing* writing() const { return m_writing ? &*m_writing : nullptr; }

    QLabel* pointerNote;
    QComboBox* letterCombo;
    QComboBox* syllableCombo;
    QComboBox* levelCombo;
    QPushButton* restartButton;
    WritingGrid* grid;
    QPushButton* demoButton;
    QComboBox* speedCombo;
    QPushButton* backButton;
    QPushButton* forwardButton;
    QPushButton* replayButton;
    QLabel* statusLabel;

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
    bool m_demonstrating = false;
    std::size_t m_demoShown = 0; // strokes of the demonstration drawn whole
};

} // namespace app
