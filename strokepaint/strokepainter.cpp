// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "strokepaint/strokepainter.h"

#include <QPainter>

namespace strokepaint {

// Turns strokes into Qt geometry, either painted at once or gathered into one path. Both routes
// have strokes::partOf cut a stroke to a fraction and polygon() convert the points that remain.
QPolygonF polygon(std::span<const strokes::Point> stroke)
{
    QPolygonF points;
    points.reserve(qsizetype(stroke.size()));
    for (const strokes::Point& p : stroke)
        points << QPointF(p.x, p.y);
    return points;
}

QPen strokePen(QColor colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawStroke(
    QPainter& painter, std::span<const strokes::Point> stroke, double fraction, double arrow)
{
    const strokes::StrokePart part = strokes::partOf(stroke, fraction);
    // back() below needs at least one point.
    if (part.points.empty())
        return;
    painter.drawPolyline(polygon(part.points));
    if (arrow > 0) {
        const strokes::Point tip = part.points.back();
        drawArrowHead(
            painter, QPointF(tip.x, tip.y), QPointF(part.heading.x, part.heading.y), arrow);
    }
}

void drawArrowHead(QPainter& painter, QPointF tip, QPointF heading, double size)
{
    // With heading (1, 0), size 10 and tip (0, 0), the corners are (4, 0), (-10, 6) and (-10, -6),
    // so the point reaches past `tip`.
    const QPointF back = tip - heading * size;
    const QPointF across(-heading.y() * size * 0.6, heading.x() * size * 0.6);
    // The caller's pen must survive for its next stroke.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(
        QPolygonF() << tip + heading * size * 0.4 << back + across << back - across);
    painter.restore();
}

QPainterPath writtenPath(const std::vector<strokes::Stroke>& lines, double length, QPointF* tip)
{
    QPainterPath path;
    double left = length;
    for (const strokes::Stroke& stroke : lines) {
        // An empty stroke also ends the path. If nothing was added, `tip` keeps the caller's
        // value.
        if (left <= 0 || stroke.empty())
            break;
        const double whole = strokes::lengthOf(stroke);
        // For strokes of 10 and 20 and a length of 15, the second gets 5 / 20 = 0.25. A stroke
        // without length counts as whole, avoiding division by zero.
        const strokes::StrokePart part
            = strokes::partOf(stroke, whole > 0 ? std::min(1.0, left / whole) : 1.0);
        path.addPolygon(polygon(part.points));
        *tip = QPointF(part.points.back().x, part.points.back().y);
        left -= whole;
    }
    return path;
}

double totalLength(const std::vector<strokes::Stroke>& lines)
{
    double total = 0;
    for (const strokes::Stroke& stroke : lines)
        total += strokes::lengthOf(stroke);
    return total;
}

} // namespace strokepaint
