// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "hangul/surface.h"

#include <optional>
#include <string>
#include <vector>

namespace hangul {

// An in-memory surface: a grid of pixels that remembers which pixels were
// never set, plus a record of the text written on it.
class PixelGrid : public Surface
{
public:
    struct TextCall
    {
        int x = 0;
        int y = 0;
        std::string text;
        int fontSize = 0;
        friend bool operator==(const TextCall&, const TextCall&) = default;
    };

    PixelGrid(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // The colour of a pixel, or nothing when it was never set (or lies outside).
    std::optional<Colour> pixel(int x, int y) const;
    bool isSet(int x, int y) const { return pixel(x, y).has_value(); }
    int setPixelCount() const;

    const std::vector<TextCall>& textCalls() const { return m_textCalls; }
    int fontSize() const { return m_fontSize; }

    // Rows of '#' (set) and '.' (never set), top row first.
    std::vector<std::string> toAscii() const;

    void SetPixel(int x, int y, Colour colour) override;
    void SetFontSize(int points) override { m_fontSize = points; }
    void TextOut(int x, int y, std::string_view text) override;
    void SetBrushColour(Colour colour) override { m_brush = colour; }
    void SetPenColour(Colour colour) override { m_pen = colour; }
    void Polygon(std::span<const Point> corners) override;

private:
    int m_width;
    int m_height;
    std::vector<std::optional<Colour>> m_pixels;
    std::vector<TextCall> m_textCalls;
    int m_fontSize = 8;
    Colour m_brush = clWhite;
    Colour m_pen = clBlack;
};

} // namespace hangul
