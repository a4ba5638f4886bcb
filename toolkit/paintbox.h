// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "hangul/surface.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace toolkit {

// The platform's paint box: a control whose canvas is a retained image at the
// control's logical size. What a handler draws stays until the program itself
// erases it; a window passing over the box must not wipe the learner's chart,
// as a canvas that is only painted, never kept, would on every repaint.
// Drawing asks for one repaint, not one per pixel: after the first change the
// whole box is due for repainting anyway, so later changes before that repaint
// ask for nothing more.
//
// The image is shown with nearest-neighbour scaling, so it stays crisp at any
// device pixel ratio: one canvas pixel becomes a block of screen pixels.
//
// Canvas state follows the platform's canvas: a brush (fill, and the background
// of text), a pen (outlines), a font ("ＭＳ Ｐゴシック", 8 points, black at start).
class PaintBox : public QWidget, public hangul::Surface
{
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    // The canvas, at the control's logical size. Resizing keeps the pixels
    // that still fit; new pixels take the brush colour.
    const QImage& image() const
    {
        m_pixels = {}; // the caller may keep a copy, which must not see later drawing
        return m_image;
    }

    // The colour of one canvas pixel, as a 24-bit blue-green-red value.
    hangul::Colour pixelColour(int x, int y) const;

    // Fills the whole canvas with a colour (the brush colour is left as it is).
    void clear(hangul::Colour colour);

    // The colour of canvas pixels that nothing has drawn yet (white at start):
    // the whole canvas when set before the first drawing, and the pixels that
    // a later enlargement adds.
    void setBackgroundColour(hangul::Colour colour);

    // The canvas font's colour, used by TextOut.
    void setFontColour(hangul::Colour colour) { m_fontColour = colour; }

    // A paint handler, for pages whose boxes redraw their words on every
    // repaint: it runs before the canvas is shown and draws into the canvas.
    // It is guarded like every handler: an error it raises is shown in the
    // error box as soon as the paint is over, and the canvas is shown as far
    // as the handler drew it.
    void setPaintHandler(std::function<void()> handler) { m_paintHandler = std::move(handler); }

    // hangul::Surface
    void SetPixel(int x, int y, hangul::Colour colour) override;
    // Write the set bits straight into the canvas's scan lines.
    void PlotRow(int x, int y, std::uint16_t bits, hangul::Colour colour) override;
    void PlotCell(int x, int y, const hangul::CellRows& rows, hangul::Colour colour) override;
    void SetFontSize(int points) override { m_fontPoints = points; }
    // The bytes are Shift-JIS (code page 932) and decoded for display; the text
    // cell is first filled with the brush, then the text is written in the
    // font colour.
    void TextOut(int x, int y, std::string_view text) override;
    void SetBrushColour(hangul::Colour colour) override { m_brush = colour; }
    void SetPenColour(hangul::Colour colour) override { m_pen = colour; }
    void Polygon(std::span<const hangul::Point> corners) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where the pixel writers write: the first pixel and the size, taken from
    // the image once and dropped whenever anything else may touch or share the
    // image (image(), a painter, a fill, a resize, a repaint). The next write
    // then takes them afresh through QImage::bits(), which detaches a shared
    // image as copy-on-write requires and marks the pixels changed.
    struct Pixels
    {
        QRgb* first = nullptr;
        qsizetype stride = 0;
        int width = 0;
        int height = 0;
    };
    const Pixels& pixels()
    {
        if (!m_pixels.first)
            takePixels();
        return m_pixels;
    }
    void takePixels();
    // The image for drawing other than pixel writes.
    QImage& editImage()
    {
        m_pixels = {};
        fitCanvas(size());
        return m_image;
    }
    // Gives the canvas the control's size. Qt tells a hidden control its size
    // only when it is first shown; a drawing made before then must not be lost.
    void fitCanvas(QSize size);
    void changed()
    {
        m_drawn = true;
        if (!m_inPaint && !m_repaintAsked)
            askRepaint();
    }
    void askRepaint();

    QImage m_image;
    mutable Pixels m_pixels;
    hangul::Colour m_brush = hangul::clWhite;
    hangul::Colour m_pen = hangul::clBlack;
    hangul::Colour m_fontColour = hangul::clBlack;
    hangul::Colour m_background = hangul::clWhite;
    bool m_drawn = false;
    int m_fontPoints = 8;
    std::function<void()> m_paintHandler;
    bool m_inPaint = false;
    bool m_repaintAsked = false;
};

} // namespace toolkit
