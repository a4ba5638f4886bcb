// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "strokes/writing.h"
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

// The square the learner writes in: guide lines, the model faintly behind
// (when asked), the strokes accepted so far in colour, the ink of the stroke
// being drawn, a refused stroke fading in red, and one stroke animated (a
// hint or the demonstration). It only shows; what a stroke means is decided
// by its owner, to which each finished stroke goes as strokeDrawn().
//
// The mouse, a pen tablet and touch all draw. The ink follows the pointer by
// repainting only the new segment's rectangle on each move. Everything is
// drawn as vectors at the screen's device pixel ratio, so it stays crisp.
class WritingGrid : public QWidget
{
    Q_OBJECT
public:
    explicit WritingGrid(QWidget* parent = nullptr);
    ~WritingGrid() override;

    // The letter's or syllable's strokes in the unit cell (cellStrokes);
    // clears everything shown.
    void setStrokes(std::vector<strokes::Stroke> unitStrokes);
    // The strokes in widget pixels, as the pen's points come.
    std::vector<strokes::Stroke> pixelStrokes() const;
    // The writing cell in pixels, a little inside the guide square: its side
    // (the cell size for judging) and its top left corner.
    double side() const;
    QPointF squareOrigin() const;

    void setModelShown(bool shown); // the whole model faintly behind
    void showAccepted(std::size_t count); // the first `count` strokes in colour
    void acceptInk(); // the stroke drawn: gone, its clean stroke shown instead
    void refuseInk(); // the stroke drawn: red, fading
    void markStart(std::optional<std::size_t> stroke); // a ring at its start
    // Draws stroke k along its way over `durationMs`, an arrow at its tip
    // when asked; then `finished` runs (not when stopped).
    void animate(std::size_t k, int durationMs, bool arrow, std::function<void()> finished = {});
    void stopAnimation();
    bool animating() const;
    bool fading() const;

    // One pointer position of a stroke being drawn, as the pointer events
    // give it (widget pixels): begin, extend, end.
    void penDown(QPointF at);
    void penMove(QPointF at);
    void penUp(QPointF at);

    QSize sizeHint() const override { return { 320, 320 }; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

signals:
    void penPressed(); // a stroke begins
    void strokeDrawn(const std::vector<strokes::Point>& points);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
    bool event(QEvent* event) override;

private:
    double penWidth() const;
    QRectF frame() const; // the guide square
    const QPixmap& background();
    void invalidate();

    std::vector<strokes::Stroke> m_unit;
    bool m_modelShown = true;
    std::size_t m_accepted = 0;
    std::optional<std::size_t> m_startMark;
    QPolygonF m_ink;
    bool m_drawing = false;
    QPolygonF m_refused;
    double m_refusedOpacity = 0;
    std::optional<std::size_t> m_animated;
    double m_progress = 0;
    bool m_arrow = false;
    std::function<void()> m_finished;
    QVariantAnimation* m_fade;
    QVariantAnimation* m_stroke;
    QPixmap m_background; // guides, model, accepted strokes; at device pixels
};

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

    QLabel* pointerNote;
    QComboBox* letterCombo;
    QComboBox* syllableCombo;
    QLineEdit* textEdit; // any Hangul, typed or pasted
    QPushButton* writeButton;
    QComboBox* levelCombo;
    // やさしい, ふつう, きびしい: the judge's tolerances, kept in the settings file.
    QComboBox* strictnessCombo;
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
    StrokeDemonstration m_demo;
    std::u32string m_queue; // of writeText: what comes after the one written
};

} // namespace study
