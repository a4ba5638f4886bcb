// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include "strokes/strokes.h"
#include "study/writinggrid.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QTest>

#include <algorithm>
#include <vector>

// Strokes written on a writing grid as the mouse reports them, for the
// windows that have one.
namespace testsupport {

// `count` points along the stroke, evenly by its length.
inline std::vector<QPointF> along(const strokes::Stroke& stroke, int count)
{
    std::vector<QPointF> points;
    for (const strokes::Point& p : strokes::evenly(stroke, count))
        points.emplace_back(p.x, p.y);
    return points;
}

// The pen pressed at the first point, moved through the others and lifted
// at the last, as the mouse reports it.
inline void drag(QWidget* grid, const std::vector<QPointF>& points)
{
    QTest::mousePress(grid, Qt::LeftButton, {}, points.front().toPoint());
    for (const QPointF& p : points) {
        QMouseEvent move(QEvent::MouseMove, p, grid->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
    }
    QTest::mouseRelease(grid, Qt::LeftButton, {}, points.back().toPoint());
}

// Stroke k of the grid's letter, drawn along its way (or the wrong way round).
inline void draw(study::WritingGrid* grid, std::size_t k, bool reversed = false)
{
    std::vector<QPointF> points = along(grid->pixelStrokes().at(k), 40);
    if (reversed)
        std::reverse(points.begin(), points.end());
    drag(grid, points);
}

} // namespace testsupport
