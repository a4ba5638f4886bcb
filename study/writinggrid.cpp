// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "study/writinggrid.h"

#include "strokepaint/strokepainter.h"
#include "study/writingsession.h"
#include "toolkit/handler.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace study {
namespace {

// Shows a writing square, collects a stroke drawn in it by mouse, pen or touch, and shows how it
// was judged. The three inputs meet in penDown(), penMove() and penUp(), which gather widget
// pixels in m_ink and emit strokeDrawn() at the end; judge() turns such points into cell
// coordinates, submits them and updates the picture. Guides, model, accepted strokes and start
// mark are cached in one pixmap, so whatever changes them must call invalidate(), while ink,
// refused ink and the animated stroke are painted over it. The ink must still be in place when
// judge() runs, since acceptInk() and refuseInk() work on it.
const QColor GuideColour(0xE8, 0xA0, 0xA0);
const QColor ModelColour(0xDD, 0xDD, 0xDD);
const QColor AcceptedColour(0x1E, 0x50, 0xC8);
const QColor InkColour(0x20, 0x20, 0x20);
const QColor RefusedColour(0xFF, 0x00, 0x00);
const QColor HintColour(0xF0, 0x8C, 0x00);

// The writing cell lies this far inside the guide square, on each side, so
// that a stroke reaching the cell's edge is drawn whole inside the square.
constexpr double Inset = 0.05;
constexpr int FadeMs = 1200;
constexpr int HintMs = 1200;

// The runs of the polyline that pass through `area`: a move repaints only its
// new segment, and stroking the whole ink each time would cost more the
// longer the stroke grows. The ink is opaque, so runs drawn apart look as one.
void drawInkWithin(QPainter& painter, const QPolygonF& ink, const QRectF& area)
{
    // The index of the open run's first point, or -1 when none is open. If segments 1-2 and 2-3 of
    // a longer ink touch the area, the run opens at 1 and flush(3) draws the 3 points 1, 2 and 3
    // as one polyline.
    qsizetype runStart = -1;
    const auto flush = [&](qsizetype end) {
        if (runStart >= 0)
            painter.drawPolyline(ink.constData() + runStart, int(end - runStart + 1));
        runStart = -1;
    };
    for (qsizetype i = 1; i < ink.size(); ++i) {
        // A level or upright segment has a rectangle without height or width, which QRectF never
        // counts as intersecting; the pixel added on each side makes it count.
        if (area.intersects(QRectF(ink[i - 1], ink[i]).normalized().adjusted(-1, -1, 1, 1))) {
            if (runStart < 0)
                runStart = i - 1;
        } else {
            flush(i - 1);
        }
    }
    // Closes a run that reaches the last point, which the loop leaves open.
    flush(ink.size() - 1);
}

// What is wrong, and what to do about it.
QString reason(const strokes::Judgement& judgement)
{
    switch (judgement.verdict) {
    case strokes::Verdict::WrongStart:
        return QStringLiteral("書き始めの位置が違います。書き始めを見本に合わせてください");
    case strokes::Verdict::WrongEnd:
        return QStringLiteral("終わりの位置が違います。最後まで見本の線に沿って書いてください");
    case strokes::Verdict::WrongDirection:
        return QStringLiteral("向きが逆です。反対の端から書き始めてください");
    case strokes::Verdict::TooShort:
        return QStringLiteral("短すぎます。線の終わりまで書いてください");
    case strokes::Verdict::TooLong:
        return QStringLiteral("長すぎます。線の終わりで止めてください");
    case strokes::Verdict::TooSmall:
        return QStringLiteral("小さすぎます。ほかの画に合わせて大きく書いてください");
    case strokes::Verdict::OutOfOrder:
        return QStringLiteral("%1画目を先に書きました。書き順を見てください")
            .arg(judgement.stroke + 1);
    // judge() asks for a reason only after a refusal, so Accepted is listed just to complete the
    // switch; both cases fall through to the general text below.
    case strokes::Verdict::WrongShape:
    case strokes::Verdict::Accepted:
        break;
    }
    return QStringLiteral("形が違います。書き順を見て、もう一度書いてください");
}

constexpr const char* StrictnessKey = "writing/strictness";

} // namespace

// Named explicitly, as the display scale's: the same file.
int savedStrictness()
{
    const int index = QSettings(QStringLiteral("hanmire"), QStringLiteral("hanmire"))
                          .value(QLatin1String(StrictnessKey), 1)
                          .toInt();
    // A stored number outside 0 to 2 is treated like a missing one: 7 gives 1.
    return index >= 0 && index <= 2 ? index : 1;
}

void saveStrictness(int index)
{
    QSettings file(QStringLiteral("hanmire"), QStringLiteral("hanmire"));
    file.setValue(QLatin1String(StrictnessKey), index);
    file.sync();
}

WritingGrid::WritingGrid(QWidget* parent)
    : QWidget(parent)
    , m_fade(new QVariantAnimation(this))
    , m_stroke(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("writingGrid"));
    setAccessibleName(QStringLiteral("書く枠"));
    setAccessibleDescription(QStringLiteral("マウス、ペン、またはタッチで書きます"));
    // Without this attribute Qt delivers no touch events to event().
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Qt then skips clearing the widget before a paint, so paintEvent() must cover the whole
    // exposed area, which it does by drawing the background pixmap first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(240, 240);
    setCursor(Qt::CrossCursor);

    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    m_fade->setDuration(FadeMs);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_refusedOpacity = value.toDouble();
        update();
    });
    // This runs when the fade reaches its end. A stop() part way emits no finished(), so code that
    // stops the fade early has to clear m_refused itself, as setStrokes() does.
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        m_refused.clear();
        update();
    });
    m_stroke->setStartValue(0.0);
    m_stroke->setEndValue(1.0);
    connect(m_stroke, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        update();
    });
    connect(m_stroke, &QVariantAnimation::finished, this, toolkit::guarded([this] {
        // The callback is moved out and the members are reset before it runs, so that it may call
        // animate() again; resetting afterwards would wipe the new animation's stroke and
        // callback.
        std::function<void()> finished = std::move(m_finished);
        m_finished = {};
        m_animated.reset();
        update();
        if (finished)
            finished();
    }));
}

WritingGrid::~WritingGrid() = default;

void WritingGrid::setStrokes(std::vector<strokes::Stroke> unitStrokes)
{
    // The animated stroke is an index into m_unit, so the animation and its pending callback go
    // before the strokes are replaced.
    stopAnimation();
    m_fade->stop();
    m_unit = std::move(unitStrokes);
    m_accepted = 0;
    m_startMark.reset();
    m_ink.clear();
    m_refused.clear();
    m_drawing = false;
    invalidate();
}

QRectF WritingGrid::frame() const
{
    // One pixel is held back so that the border's right and lower edges stay inside the widget,
    // and the size never falls below 1. A 400 by 300 widget gives a 299-pixel square at (50.5,
    // 0.5).
    const double outer = std::max(1, std::min(width(), height()) - 1);
    return { (width() - outer) / 2, (height() - outer) / 2, outer, outer };
}

double WritingGrid::side() const
{
    // The inset is taken off both sides, so a 299-pixel frame leaves a cell of 299 * 0.9 = 269.1
    // pixels.
    return frame().width() * (1 - 2 * Inset);
}

QPointF WritingGrid::squareOrigin() const
{
    const QRectF outer = frame();
    return outer.topLeft() + QPointF(outer.width() * Inset, outer.height() * Inset);
}

double WritingGrid::penWidth() const
{
    // The pen grows with the cell, about 9.6 pixels for a side of 269.1; the floor of 3 applies
    // below a side of 84.
    return std::max(3.0, side() / 28);
}

std::vector<strokes::Stroke> WritingGrid::pixelStrokes() const
{
    const QPointF o = squareOrigin();
    // Uses the same origin and side that judge() hands to toCell(), so the model on screen and the
    // judged ink share one cell. Changing one without the other would refuse strokes that follow
    // the model.
    return strokes::placed(m_unit, { o.x(), o.y(), o.x() + side(), o.y() + side() });
}

void WritingGrid::setModelShown(bool shown)
{
    m_modelShown = shown;
    invalidate();
}

void WritingGrid::showAccepted(std::size_t count)
{
    m_accepted = std::min(count, m_unit.size());
    invalidate();
}

void WritingGrid::acceptInk()
{
    m_ink.clear();
    update();
}

void WritingGrid::refuseInk()
{
    m_refused = m_ink;
    m_ink.clear();
    m_refusedOpacity = 1;
    // start() does nothing on a running animation, so a second refusal during a fade needs the
    // stop() to begin again at full opacity.
    m_fade->stop();
    m_fade->start();
    update();
}

void WritingGrid::markStart(std::optional<std::size_t> stroke)
{
    m_startMark = stroke;
    invalidate();
}

// Plays stroke k over durationMs and then calls finished once. A new call replaces a callback
// still pending from an earlier one without running it, and for a k past the last stroke finished
// is not kept.
void WritingGrid::animate(std::size_t k, int durationMs, bool arrow, std::function<void()> finished)
{
    m_stroke->stop();
    if (k >= m_unit.size())
        return;
    m_animated = k;
    m_arrow = arrow;
    m_progress = 0;
    m_finished = std::move(finished);
    m_stroke->setDuration(durationMs);
    m_stroke->start();
    update();
}

void WritingGrid::stopAnimation()
{
    // Dropped before the stop, so that stopping can never run the callback.
    m_finished = {};
    m_stroke->stop();
    m_animated.reset();
    update();
}

bool WritingGrid::animating() const
{
    return m_stroke->state() == QAbstractAnimation::Running;
}

bool WritingGrid::fading() const
{
    return !m_refused.isEmpty();
}

void WritingGrid::invalidate()
{
    // A null pixmap marks the cache as stale. The redraw waits for the next paint, so several
    // changes in a row, as in judge(), cost one redraw.
    m_background = QPixmap();
    update();
}

const QPixmap& WritingGrid::background()
{
    const qreal ratio = devicePixelRatioF();
    // The comparison is in device pixels: a 300 by 300 widget at ratio 2 needs a 600 by 600
    // pixmap, so moving to a screen of another ratio redraws it just as resizing does.
    if (!m_background.isNull() && m_background.size() == size() * ratio)
        return m_background;
    m_background = QPixmap(size() * ratio);
    // Set before the painter is made, so that the drawing below uses the widget's logical
    // coordinates, the ones pixelStrokes() returns.
    m_background.setDevicePixelRatio(ratio);
    m_background.fill(palette().color(QPalette::Window));
    QPainter painter(&m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square = frame();
    const QPointF o = square.topLeft();
    const double s = square.width();
    painter.fillRect(square, Qt::white);
    // The guides of a writing square: the border, the halves and the diagonals.
    painter.setPen(QPen(GuideColour, 1.5));
    painter.drawRect(square);
    QPen dashed(GuideColour, 1, Qt::DashLine);
    painter.setPen(dashed);
    painter.drawLine(QPointF(o.x() + s / 2, o.y()), QPointF(o.x() + s / 2, o.y() + s));
    painter.drawLine(QPointF(o.x(), o.y() + s / 2), QPointF(o.x() + s, o.y() + s / 2));
    dashed.setDashPattern({ 2, 6 });
    painter.setPen(dashed);
    painter.drawLine(square.topLeft(), square.bottomRight());
    painter.drawLine(square.topRight(), square.bottomLeft());

    const std::vector<strokes::Stroke> all = pixelStrokes();
    const double width = penWidth();
    if (m_modelShown) {
        // The model is wider than the pen, so a pale rim stays visible around an accepted stroke
        // drawn over it.
        painter.setPen(strokepaint::strokePen(ModelColour, width * 1.6));
        for (const strokes::Stroke& stroke : all)
            painter.drawPolyline(strokepaint::polygon(stroke));
    }
    painter.setPen(strokepaint::strokePen(AcceptedColour, width));
    for (std::size_t k = 0; k < m_accepted && k < all.size(); ++k)
        painter.drawPolyline(strokepaint::polygon(all[k]));
    // markStart() stores its index unchecked, so the range is tested here.
    if (m_startMark && *m_startMark < all.size()) {
        const strokes::Point start = all[*m_startMark].front();
        painter.setPen(QPen(HintColour, 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(start.x, start.y), width * 1.8, width * 1.8);
    }
    return m_background;
}

void WritingGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.drawPixmap(0, 0, background());
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = penWidth();
    if (m_animated && *m_animated < m_unit.size()) {
        const std::vector<strokes::Stroke> all = pixelStrokes();
        // The arrow flag also picks the colour: the hint from judge() passes false and appears in
        // the hint colour with a size of 0, while an animation with an arrow uses the accepted
        // colour.
        painter.setPen(strokepaint::strokePen(m_arrow ? AcceptedColour : HintColour, width));
        painter.setBrush(RefusedColour);
        strokepaint::drawStroke(painter, all[*m_animated], m_progress, m_arrow ? width * 2.2 : 0);
    }
    if (m_refused.size() > 1) {
        painter.setOpacity(m_refusedOpacity);
        painter.setPen(strokepaint::strokePen(RefusedColour, width));
        painter.drawPolyline(m_refused);
        painter.setOpacity(1);
    }
    if (!m_ink.isEmpty()) {
        painter.setPen(strokepaint::strokePen(InkColour, width));
        // A polyline of one point draws nothing, so the first touch of the pen is drawn as a dot.
        if (m_ink.size() == 1)
            painter.drawPoint(m_ink.front());
        else
            drawInkWithin(
                painter, m_ink, QRectF(event->rect()).adjusted(-width, -width, width, width));
    }
}

void WritingGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A stroke half drawn at the old size would be judged against the new one.
    m_ink.clear();
    // The rest of this press is then ignored by penMove() and penUp() until the next penDown().
    m_drawing = false;
    invalidate();
}

void WritingGrid::penDown(QPointF at)
{
    // Emitted before the stroke's state is set, so that a directly connected slot which resets the
    // grid, say through setStrokes(), cannot wipe the new stroke.
    emit penPressed();
    m_drawing = true;
    m_ink.clear();
    m_ink << at;
    const double w = penWidth();
    update(QRectF(at - QPointF(w, w), QSizeF(2 * w, 2 * w)).toAlignedRect());
}

void WritingGrid::penMove(QPointF at)
{
    // Filters out moves with no stroke under way and guards back() below, which needs a point in
    // m_ink. acceptInk() and refuseInk() empty the ink without ending the stroke, so they belong
    // after penUp().
    if (!m_drawing)
        return;
    const QPointF last = m_ink.back();
    m_ink << at;
    // Only the new segment is painted again: a long stroke stays smooth.
    const double w = penWidth();
    update(QRectF(last, at).normalized().adjusted(-w, -w, w, w).toAlignedRect());
}

void WritingGrid::penUp(QPointF at)
{
    if (!m_drawing)
        return;
    // Drawing ends before the signal, but m_ink stays, so that a slot calling judge() can still
    // clear the ink or let it fade.
    m_drawing = false;
    // A release where the last move ended adds no duplicate point, so a plain tap gives a single
    // point.
    if (m_ink.back() != at)
        m_ink << at;
    std::vector<strokes::Point> points;
    points.reserve(std::size_t(m_ink.size()));
    for (const QPointF& p : m_ink)
        points.push_back({ p.x(), p.y() });
    emit strokeDrawn(points);
}

void WritingGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        toolkit::runHandler([&] { penDown(event->position()); });
}

void WritingGrid::mouseMoveEvent(QMouseEvent* event)
{
    penMove(event->position());
}

void WritingGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        toolkit::runHandler([&] { penUp(event->position()); });
}

void WritingGrid::tabletEvent(QTabletEvent* event)
{
    // Accepted, so that no mouse event is made from it as well.
    event->accept();
    toolkit::runHandler([&] {
        switch (event->type()) {
        case QEvent::TabletPress:
            penDown(event->position());
            break;
        case QEvent::TabletMove:
            penMove(event->position());
            break;
        case QEvent::TabletRelease:
            penUp(event->position());
            break;
        default:
            break;
        }
    });
}

bool WritingGrid::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        // An event without points is consumed here because front() below needs one.
        if (touch->points().isEmpty())
            return true;
        // Just the first point of the event is followed, so further fingers do not draw.
        const QPointF at = touch->points().front().position();
        toolkit::runHandler([&] {
            if (event->type() == QEvent::TouchBegin)
                penDown(at);
            else if (event->type() == QEvent::TouchUpdate)
                penMove(at);
            else
                penUp(at);
        });
        // Qt sends the updates and the end of a touch only to a widget that accepted its
        // beginning.
        event->accept();
        return true;
    }
    case QEvent::TouchCancel:
        // A cancelled touch is dropped without strokeDrawn(), so it is not judged as an attempt.
        m_drawing = false;
        m_ink.clear();
        update();
        return true;
    default:
        return QWidget::event(event);
    }
}

// Takes points in widget pixels, as strokeDrawn() gives them, and returns the message to show with
// its tone. Once the writing is done it submits nothing and returns an empty verdict.
WritingGrid::Verdict WritingGrid::judge(const std::vector<strokes::Point>& points,
    strokes::Writing& writing, const strokes::JudgeOptions& options)
{
    if (writing.done())
        return {};
    const QPointF origin = squareOrigin();
    const std::vector<strokes::Point> inCell = toCell(points, { origin.x(), origin.y() }, side());
    // A mere tap is wiped with advice and never submitted, so it leaves the writing's progress and
    // score as they were.
    if (!isStroke(inCell)) {
        acceptInk();
        return { QStringLiteral("押したままなぞって、線を書いてください") };
    }
    const strokes::Writing::Outcome outcome = writing.submit(inCell, options);
    if (outcome.judgement.verdict == strokes::Verdict::Accepted) {
        // Ends a hint that may still be playing for the stroke just written, and its start mark
        // goes with it.
        stopAnimation();
        markStart(std::nullopt);
        // next() is read after submit() and serves as a count here and as an index in the hint
        // below: at 2, strokes 0 and 1 are drawn as accepted and the stroke still to write is
        // shown to the user as 3画目.
        showAccepted(writing.next());
        acceptInk();
        if (outcome.done)
            return { QStringLiteral("完成！ %1画中%2画が一度で正解")
                         .arg(writing.expected().size())
                         .arg(writing.rightFirstTime()),
                Verdict::Tone::Right, true };
        return { QStringLiteral("%1画目 正解").arg(outcome.judgement.stroke + 1),
            Verdict::Tone::Right };
    }
    refuseInk();
    QString text = reason(outcome.judgement);
    // The refused ink is already fading when the hint starts, so both are seen together. The mark
    // and the animation use the same stroke, and the mark stays after the animation ends, until a
    // stroke is accepted or the strokes are replaced.
    if (outcome.hint) {
        markStart(writing.next());
        animate(writing.next(), HintMs, false);
        text += QStringLiteral("。%1画目の書き始めに印を付けました。書き方を見てください")
                    .arg(writing.next() + 1);
    }
    return { text, Verdict::Tone::Refused };
}

} // namespace study
