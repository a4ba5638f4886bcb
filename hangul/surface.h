// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace hangul {

// A 24-bit colour in blue-green-red layout: 0x0000FF is red, 0xFF0000 blue.
using Colour = std::uint32_t;

// Every named colour of the program, drawn or shown in a window; the
// toolkit turns them into Qt's colours (toolkit::toQColor).
inline constexpr Colour clBlack = 0x000000;
inline constexpr Colour clMaroon = 0x000080;
inline constexpr Colour clGreen = 0x008000;
inline constexpr Colour clOlive = 0x008080;
inline constexpr Colour clNavy = 0x800000;
inline constexpr Colour clSilver = 0xC0C0C0;
inline constexpr Colour clRed = 0x0000FF;
inline constexpr Colour clYellow = 0x00FFFF;
inline constexpr Colour clBlue = 0xFF0000;
inline constexpr Colour clWhite = 0xFFFFFF;

// The columns of the 16 rows of a 16 x 16 cell, bit 15 the leftmost.
using CellRows = std::array<std::uint16_t, 16>;

struct Point
{
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// What the renderer draws on: a paint box's canvas on screen, an in-memory
// grid in tests and tools. Coordinates are surface pixels, origin top left;
// anything outside the surface is silently discarded.
class Surface
{
public:
    virtual ~Surface() = default;

    virtual void SetPixel(int x, int y, Colour colour) = 0;

    // Plots one 16-pixel row: bit 15 at x, bit 0 at x + 15. Set bits take the
    // colour, clear bits leave the surface as it is. A surface that can write
    // a run of pixels at once overrides it; by default each set bit is one
    // SetPixel call, left to right.
    virtual void PlotRow(int x, int y, std::uint16_t bits, Colour colour)
    {
        for (int k = 0; k <= 15; ++k)
            if (bits & (0x8000u >> k))
                SetPixel(x + k, y, colour);
    }

    // Plots the 16 rows of a cell, rows[0] at y: PlotRow for each row that
    // sets a pixel, top to bottom. Overridden where a whole cell at once is
    // cheaper than sixteen calls.
    virtual void PlotCell(int x, int y, const CellRows& rows, Colour colour)
    {
        for (int r = 0; r < 16; ++r)
            if (rows[r] != 0)
                PlotRow(x, y + r, rows[r], colour);
    }

    // Size of the text font in points; it stays set for later TextOut calls.
    virtual void SetFontSize(int points) = 0;

    // Writes 8-bit text (Shift-JIS bytes) with its top left corner at (x, y),
    // in the surface's current font and colours.
    virtual void TextOut(int x, int y, std::string_view text) = 0;

    // Brush (fill) and pen (outline) colours for Polygon().
    virtual void SetBrushColour(Colour colour) = 0;
    virtual void SetPenColour(Colour colour) = 0;

    // Fills the polygon with the brush and outlines it with the pen.
    virtual void Polygon(std::span<const Point> corners) = 0;
};

// A surface that takes pixels alone and ignores text and figures: the base of
// pixel recorders and adapters in tools, tests and benchmarks.
class PixelOnlySurface : public Surface
{
public:
    void SetFontSize(int) override { }
    void TextOut(int, int, std::string_view) override { }
    void SetBrushColour(Colour) override { }
    void SetPenColour(Colour) override { }
    void Polygon(std::span<const Point>) override { }
};

} // namespace hangul
