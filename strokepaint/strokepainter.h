// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "strokes/strokes.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <span>
#include <vector>

class QPainter;

// Drawing strokes (centre lines, in the painter's units) with QPainter; the
// player that times a demonstration stays with its widget.
namespace strokepaint {

QPolygonF polygon(std::span<const strokes::Point> stroke);

// A pen for centre lines: round caps and joins, so that a stroke's ends and
// corners look written.
QPen strokePen(QColor colour, double width);

// The first `fraction` of the stroke's length with the painter's pen; with
// `arrow` above 0, a head of that size at the pen's tip in the painter's brush.
void drawStroke(QPainter& painter, std::span<const strokes::Point> stroke, double fraction = 1,
    double arrow = 0);

// A filled arrow head at `tip`, pointing along the unit `heading`.
void drawArrowHead(QPainter& painter, QPointF tip, QPointF heading, double size);

// The centre lines of the strokes in writing order, cut after `length` of
// writing in all (a stroke begins where the one before ends, in writing
// time); `tip` receives where the pen stands then.
QPainterPath writtenPath(const std::vector<strokes::Stroke>& lines, double length, QPointF* tip);

// The length of all the strokes together.
double totalLength(const std::vector<strokes::Stroke>& lines);

} // namespace strokepaint
