// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "hangul/surface.h"

namespace hangul {

// Draws on another surface scale times larger: pixel (x, y) becomes the
// scale x scale block whose top left is (scale * x, scale * y) of the target.
// A card drawn through it at 2 keeps the font's crisp blocks instead of a
// blurred enlargement. Text and figures are not drawn.
//   ScaledSurface big(box, 2); DrawCodedAt(big, {2, 2}, coded, clBlack);
//   // the glyphs stand at (4, 4) of box, each 32 x 32 pixels
class ScaledSurface : public PixelOnlySurface
{
public:
    ScaledSurface(Surface& target, int scale)
        : m_target(target)
        , m_scale(scale)
    { }

    void SetPixel(int x, int y, Colour colour) override
    {
        for (int dy = 0; dy < m_scale; ++dy)
            for (int dx = 0; dx < m_scale; ++dx)
                m_target.SetPixel(m_scale * x + dx, m_scale * y + dy, colour);
    }

    // The row widened to 16 * scale bits, written as scale rows of 16 on each
    // of scale lines, so that the target's fast row writer still does the work.
    void PlotRow(int x, int y, std::uint16_t bits, Colour colour) override
    {
        for (int part = 0; part < m_scale; ++part) {
            std::uint16_t wide = 0;
            for (int b = 0; b < 16; ++b)
                if (bits & (0x8000u >> ((part * 16 + b) / m_scale)))
                    wide |= std::uint16_t(0x8000u >> b);
            if (wide == 0)
                continue;
            for (int dy = 0; dy < m_scale; ++dy)
                m_target.PlotRow(m_scale * x + part * 16, m_scale * y + dy, wide, colour);
        }
    }

private:
    Surface& m_target;
    int m_scale;
};

} // namespace hangul
