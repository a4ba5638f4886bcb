// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Cost of drawing one line of Hangul, per 16 x 16 cell: into the in-memory
// grid the tests use, and into a 32-bit image as the paint boxes do.
#include "hangul/codedtext.h"
#include "hangul/glyphfont.h"
#include "hangul/pixelgrid.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

using namespace hangul;

// 20 syllables of every layout: vertical, horizontal and compound vowels,
// without a final, with one and with a double final.
const std::string Line = "\xAE\xB0\xC8_\xC2\xCC\xA7\xB0\xA7\xC4\xA3\xBD\xA2\xB8}\xB0\xCD_\xB0\xD6"
                         "_\xBA\xC8\xAA\xB0\xCA\xA7\xB0\xA7\xBC\xA7\xC3\xA5\xB0\xA2\xBE\xA6\xB0\xD9"
                         "\xAB\xC1\xAC\xBB\xC5\xAD\xC0\xD4";
constexpr int Cells = 20;

class ImageSurface : public PixelOnlySurface
{
public:
    explicit ImageSurface(QImage& image)
        : m_image(image)
    { }
    void SetPixel(int x, int y, Colour colour) override
    {
        if (x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height())
            reinterpret_cast<QRgb*>(m_image.scanLine(y))[x]
                = qRgb(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
    }

private:
    QImage& m_image;
};

void loadFont()
{
    static const bool loaded = [] {
        InitHangulFont(HANMIRE_SOURCE_DIR "/data/HnglFont.txt");
        return true;
    }();
    (void)loaded;
}

// Draws the line over and over, reporting the time per cell.
void drawLine(benchmark::State& state, Surface& surface)
{
    loadFont();
    for (auto _ : state) {
        DrawX = 0;
        DrawY = 0;
        DrawHangulText(surface, Line, clBlack);
        benchmark::ClobberMemory();
    }
    state.counters["per_cell"] = benchmark::Counter(static_cast<double>(Cells),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void DrawLineIntoPixelGrid(benchmark::State& state)
{
    PixelGrid grid(Cells * 16, 16);
    drawLine(state, grid);
}
BENCHMARK(DrawLineIntoPixelGrid);

void DrawLineIntoImage(benchmark::State& state)
{
    QImage image(Cells * 16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    ImageSurface surface(image);
    drawLine(state, surface);
}
BENCHMARK(DrawLineIntoImage);

} // namespace

BENCHMARK_MAIN();
