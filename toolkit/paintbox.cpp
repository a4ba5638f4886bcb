// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/paintbox.h"

#include "toolkit/accessibility.h"
#include "toolkit/formstyle.h"
#include "toolkit/handler.h"
#include "toolkit/shiftjis.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QResizeEvent>
#include <QScopeGuard>

#include <bit>
#include <cstring>
#include <exception>

namespace toolkit {
namespace {

// Four pixels at once, with the GNU vector extension (GCC and Clang), which
// becomes SSE2 on x86-64 and plain code where there is no vector unit.
using Lanes = std::uint32_t __attribute__((vector_size(16)));

// The bits of a 16-pixel row for columns 0-3, 4-7, 8-11 and 12-15.
constexpr Lanes ColumnBits[4] = {
    { 0x8000, 0x4000, 0x2000, 0x1000 },
    { 0x0800, 0x0400, 0x0200, 0x0100 },
    { 0x0080, 0x0040, 0x0020, 0x0010 },
    { 0x0008, 0x0004, 0x0002, 0x0001 },
};

// Sets the pixels of the row's set bits, four at a time, with no branch per
// bit; a clear bit writes back the pixel that was there.
inline void blendRow(QRgb* at, std::uint16_t bits, QRgb rgb)
{
    const Lanes colours = Lanes {} + rgb;
    const Lanes row = Lanes {} + bits;
    for (int quad = 0; quad < 4; ++quad) {
        const auto set = static_cast<Lanes>((row & ColumnBits[quad]) == ColumnBits[quad]);
        Lanes now;
        std::memcpy(&now, at + 4 * quad, sizeof now);
        now = (now & ~set) | (colours & set);
        std::memcpy(at + 4 * quad, &now, sizeof now);
    }
}

} // namespace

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
        editImage().fill(toQColor(colour));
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
    editImage().fill(toQColor(colour));
    changed();
}

void PaintBox::takePixels()
{
    fitCanvas(size());
    m_pixels.first = reinterpret_cast<QRgb*>(m_image.bits());
    m_pixels.stride = m_image.bytesPerLine() / qsizetype(sizeof(QRgb));
    m_pixels.width = m_image.width();
    m_pixels.height = m_image.height();
}

void PaintBox::SetPixel(int x, int y, hangul::Colour colour)
{
    const Pixels& canvas = pixels();
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height)
        return;
    canvas.first[y * canvas.stride + x] = toQRgb(colour);
    changed();
}

void PaintBox::PlotRow(int x, int y, std::uint16_t bits, hangul::Colour colour)
{
    const Pixels& canvas = pixels();
    if (bits == 0 || y < 0 || y >= canvas.height)
        return;
    QRgb* line = canvas.first + y * canvas.stride;
    const QRgb rgb = toQRgb(colour);
    if (x >= 0 && x <= canvas.width - 16) {
        blendRow(line + x, bits, rgb);
    } else {
        bool inside = false;
        for (unsigned rest = bits; rest != 0;) {
            const int k = std::countl_zero(static_cast<std::uint16_t>(rest));
            rest &= ~(0x8000u >> k);
            if (x + k >= 0 && x + k < canvas.width) {
                line[x + k] = rgb;
                inside = true;
            }
        }
        if (!inside)
            return;
    }
    changed();
}

void PaintBox::PlotCell(int x, int y, const hangul::CellRows& rows, hangul::Colour colour)
{
    const Pixels& canvas = pixels();
    if (x < 0 || y < 0 || x > canvas.width - 16 || y > canvas.height - 16) {
        Surface::PlotCell(x, y, rows, colour); // row by row, each clipped
        return;
    }
    const QRgb rgb = toQRgb(colour);
    QRgb* at = canvas.first + y * canvas.stride + x;
    unsigned any = 0;
    for (const std::uint16_t bits : rows) {
        if (bits != 0)
            blendRow(at, bits, rgb);
        any |= bits;
        at += canvas.stride;
    }
    if (any != 0)
        changed();
}

void PaintBox::TextOut(int x, int y, std::string_view text)
{
    const QString shown = fromShiftJis(text);
    QPainter painter(&editImage());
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
    QPainter painter(&editImage());
    // Aliased, like the platform's canvas: the corners (0, 0) and (w, h) of a
    // box cover it exactly, with no soft edge.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(toQColor(m_brush));
    painter.setPen(toQColor(m_pen));
    painter.drawPolygon(polygon);
    changed();
}

void PaintBox::askRepaint()
{
    m_repaintAsked = true;
    update();
}

void PaintBox::paintEvent(QPaintEvent*)
{
    // Whatever changes from here on needs a repaint of its own.
    m_repaintAsked = false;
    if (m_paintHandler) {
        // The flag goes back however the handler ends, or every later drawing
        // would wait for a repaint that nothing asks for.
        m_inPaint = true;
        const auto restore = qScopeGuard([this] { m_inPaint = false; });
        try {
            m_paintHandler();
        } catch (...) {
            // A paint handler is guarded like any other, but its error box is
            // shown once the paint is over: a modal box opened inside a paint
            // event would repaint the windows beneath it from within this one.
            // The canvas is shown as far as the handler drew it.
            QMetaObject::invokeMethod(
                this,
                [error = std::current_exception()] {
                    runHandler([&error] { std::rethrow_exception(error); });
                },
                Qt::QueuedConnection);
        }
    }
    QPainter painter(this);
    // Nearest neighbour: at a device pixel ratio of 2 each canvas pixel is a
    // 2 x 2 block, never a blurred one.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), editImage());
}

void PaintBox::resizeEvent(QResizeEvent* event)
{
    fitCanvas(event->size());
}

void PaintBox::fitCanvas(QSize size)
{
    size = size.expandedTo(QSize(1, 1));
    if (size == m_image.size())
        return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(toQColor(m_background));
    QPainter painter(&grown);
    painter.drawImage(0, 0, m_image);
    painter.end();
    m_pixels = {};
    m_image = grown;
}

} // namespace toolkit
