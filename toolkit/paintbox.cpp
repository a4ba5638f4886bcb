// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/paintbox.h"

#include "toolkit/accessibility.h"
#include "toolkit/layout.h"
#include "toolkit/shiftjis.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QResizeEvent>

namespace toolkit {

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent)
{
    registerAccessibleRoles();
    // The canvas covers the whole control: nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_image = QImage(1, 1, QImage::Format_RGB32);
    m_image.fill(toQColor(m_background));
}

void PaintBox::setBackgroundColour(hangul::Colour colour)
{
    m_background = colour;
    if (!m_drawn) {
        m_image.fill(toQColor(colour));
        update();
    }
}

hangul::Colour PaintBox::pixelColour(int x, int y) const
{
    if (!m_image.valid(x, y))
        return 0;
    return fromQColor(QColor::fromRgb(m_image.pixel(x, y)));
}

void PaintBox::clear(hangul::Colour colour)
{
    m_image.fill(toQColor(colour));
    changed();
}

void PaintBox::SetPixel(int x, int y, hangul::Colour colour)
{
    if (!m_image.valid(x, y))
        return;
    m_image.setPixel(x, y, toQColor(colour).rgb());
    changed();
}

void PaintBox::TextOut(int x, int y, std::string_view text)
{
    const QString shown = fromShiftJis(text);
    QPainter painter(&m_image);
    QFont font = formFont();
    font.setPointSize(m_fontPoints > 0 ? m_fontPoints : 8);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QRect cell(x, y, metrics.horizontalAdvance(shown), metrics.height());
    painter.fillRect(cell, toQColor(m_brush));
    painter.setPen(toQColor(m_fontColour));
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
    changed();
}

void PaintBox::Polygon(std::span<const hangul::Point> corners)
{
    if (corners.empty())
        return;
    QPolygon polygon;
    for (const hangul::Point& p : corners)
        polygon << QPoint(p.x, p.y);
    QPainter painter(&m_image);
    // Aliased, like the platform's canvas: the corners (0, 0) and (w, h) of a
    // box cover it exactly, with no soft edge.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(toQColor(m_brush));
    painter.setPen(toQColor(m_pen));
    painter.drawPolygon(polygon);
    changed();
}

void PaintBox::changed()
{
    m_drawn = true;
    if (!m_inPaint)
        update();
}

void PaintBox::paintEvent(QPaintEvent*)
{
    if (m_paintHandler) {
        m_inPaint = true;
        m_paintHandler();
        m_inPaint = false;
    }
    QPainter painter(this);
    // Nearest neighbour: at a device pixel ratio of 2 each canvas pixel is a
    // 2 x 2 block, never a blurred one.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), m_image);
}

void PaintBox::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size().expandedTo(QSize(1, 1));
    if (size == m_image.size())
        return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(toQColor(m_background));
    QPainter painter(&grown);
    painter.drawImage(0, 0, m_image);
    painter.end();
    m_image = grown;
}

} // namespace toolkit
