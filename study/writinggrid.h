// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "strokes/matcher.h"
#include "strokes/writing.h"

#include <QPixmap>
#include <QPolygonF>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QTabletEvent;
class QVariantAnimation;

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

    // Judges a stroke drawn on the grid (strokeDrawn()'s points) against the
    // one `writing` has due, in the unit cell, and shows the verdict:
    // accepted, its clean stroke in colour; refused, red and fading, with its
    // reason and what to do; the third miss on a stroke rings its start and
    // draws it once. A click is no stroke: it is wiped unjudged.
    struct Verdict
    {
        enum class Tone { Plain, Right, Refused };
        QString text; // for the window's status line
        Tone tone = Tone::Plain;
        bool done = false; // the last stroke accepted: the letter is written
    };
    Verdict judge(const std::vector<strokes::Point>& points, strokes::Writing& writing,
        const strokes::JudgeOptions& options);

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

// How strictly the learner's strokes are judged, as chosen in 書いてみよう
// (0 やさしい, 1 ふつう, 2 きびしい) and kept in the settings file; 復習's
// writing cards are judged the same way.
int savedStrictness();
void saveStrictness(int index);

} // namespace study
