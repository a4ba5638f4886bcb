// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "hangul/pixelgrid.h"

#include <algorithm>

namespace hangul {

// Keeps a drawing in memory so that it can be inspected pixel by pixel or as text rows. Pixels lie
// row by row, (x, y) at y * width + x, and start empty, which keeps a never-drawn pixel distinct
// from one drawn in any colour. Negative sizes become 0, giving an empty grid. Polygon paints
// through SetPixel, whose bounds check does the clipping, while TextOut only records its call with
// the current font size and sets no pixel.
PixelGrid::PixelGrid(int width, int height)
    : m_width(std::max(width, 0))
    , m_height(std::max(height, 0))
    , m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height))
{ }

std::optional<Colour> PixelGrid::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return std::nullopt;
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

int PixelGrid::setPixelCount() const
{
    return static_cast<int>(std::count_if(
        m_pixels.begin(), m_pixels.end(), [](const auto& p) { return p.has_value(); }));
}

std::vector<std::string> PixelGrid::toAscii() const
{
    std::vector<std::string> rows;
    for (int y = 0; y < m_height; ++y) {
        std::string row;
        for (int x = 0; x < m_width; ++x)
            row += isSet(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

void PixelGrid::SetPixel(int x, int y, Colour colour)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_pixels[static_cast<std::size_t>(y) * m_width + x] = colour;
}

void PixelGrid::TextOut(int x, int y, std::string_view text)
{
    m_textCalls.push_back({ x, y, std::string(text), m_fontSize });
}

void PixelGrid::Polygon(std::span<const Point> corners)
{
    if (corners.empty())
        return;
    // Even-odd fill of the pixel centres, then the outline in the pen colour.
    int top = corners[0].y, bottom = corners[0].y;
    for (const Point& p : corners) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const std::size_t n = corners.size();
    for (int y = std::max(top, 0); y <= std::min(bottom, m_height - 1); ++y) {
        const double cy = y + 0.5;
        std::vector<double> crossings;
        for (std::size_t i = 0; i < n; ++i) {
            const Point& a = corners[i];
            const Point& b = corners[(i + 1) % n];
            // Corners are whole numbers and cy ends in .5, so no corner lies on the scan line and
            // a closed outline gives an even number of crossings. Horizontal edges fail this test,
            // which keeps the division below from dividing by zero.
            if ((a.y <= cy) != (b.y <= cy))
                crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / double(b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        // Each sorted pair bounds an inside span, right end excluded: crossings 0 and 4 fill x =
        // 0-3.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            for (int x = std::max(0, int(crossings[i] + 0.5));
                 x < std::min(m_width, int(crossings[i + 1] + 0.5)); ++x)
                SetPixel(x, y, m_brush);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = corners[i];
        const Point& b = corners[(i + 1) % n];
        // Stepping along the longer axis leaves no gaps: (0,0) to (4,2) takes 4 steps, with y = 0,
        // 0, 1, 1, 2. Equal corners give 0 steps and a single pixel.
        const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
        for (int s = 0; s <= steps; ++s) {
            const int x = steps ? a.x + (b.x - a.x) * s / steps : a.x;
            const int y = steps ? a.y + (b.y - a.y) * s / steps : a.y;
            SetPixel(x, y, m_pen);
        }
    }
}

} // namespace hangul
