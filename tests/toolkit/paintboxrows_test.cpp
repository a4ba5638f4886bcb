// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// The paint box writes whole glyph cells and rows into its canvas; these tests
// hold that path to the pixel-by-pixel one and to the canvas's copy and
// repaint rules.
#include "hangul/codedtext.h"
#include "hangul/glyphfont.h"
#include "toolkit/formstyle.h"
#include "toolkit/paintbox.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace {

using namespace hangul;

// Offers SetPixel alone, so the renderer falls back to one call a pixel.
class PixelByPixel : public PixelOnlySurface
{
public:
    explicit PixelByPixel(toolkit::PaintBox& box)
        : m_box(box)
    { }
    void SetPixel(int x, int y, Colour colour) override { m_box.SetPixel(x, y, colour); }

private:
    toolkit::PaintBox& m_box;
};

// Every colour the windows draw Hangul or figures in.
constexpr std::array<Colour, 10> Colours { clBlack, clGreen, clBlue, clRed, clWhite, clNavy,
    clSilver, clYellow, hangul::clOlive, 0x123456 };

// Every syllable the code can write: each initial byte before each vowel
// byte, alone and followed by each final byte; then each jamo byte alone.
std::vector<std::string> everySyllable()
{
    std::vector<std::string> cells;
    for (const char i : InitialCodes)
        for (const char v : VowelCodes) {
            cells.push_back({ i, v });
            for (const char f : FinalCodes)
                cells.push_back({ i, v, f });
        }
    for (const std::string_view table : { InitialCodes, VowelCodes, FinalCodes })
        for (const char b : table)
            cells.push_back({ b });
    return cells;
}

// Rows of any value in every glyph set: over-wide halves that spill into the
// neighbouring half, values above FFFF, negative values, sums that wrap.
void fillWithAnyRows()
{
    ClearHangulFont();
    CompoundToLv = { 0, 1, 2, 9, 5, 6, 9, 9, 0 };
    CompoundToStroke = { 0, 1, 1, 1, 2, 2, 2, 3, 0 };
    std::mt19937 random(12);
    const std::array<GlyphRow, 8> edges { 0x7FFFFFFF, -1, 0x10000, 0x1C000, 0xFFFF, 0x1FF, 0x100,
        static_cast<GlyphRow>(0x80000000u) };
    auto fill = [&](auto& set) {
        for (auto& glyph : set)
            for (GlyphRow& row : glyph) {
                const std::uint32_t pick = random();
                row = pick % 4 == 0 ? edges[pick / 4 % edges.size()]
                                    : static_cast<GlyphRow>(random() >> (pick % 24));
            }
    };
    fill(ConsonantGlyphs), fill(InitialLv), fill(VowelLv), fill(InitialWv), fill(VowelWv);
    fill(InitialCv), fill(CompoundStroke), fill(FinalGlyphs), fill(InitialLvF), fill(VowelLvF);
    fill(InitialWvF), fill(VowelWvF), fill(InitialCvF), fill(CompoundStrokeF),
        fill(HalfFinalGlyphs);
}

int pixelsOf(const toolkit::PaintBox& box, Colour colour)
{
    const QImage& image = box.image();
    const QRgb wanted = toolkit::toQColor(colour).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == wanted;
    return count;
}

struct FontCase
{
    const char* name;
    void (*load)();
};

void PrintTo(const FontCase& font, std::ostream* out)
{
    *out << font.name;
}

class RowPathTest : public ::testing::TestWithParam<FontCase>
{
protected:
    void TearDown() override { ClearHangulFont(); }
};

// The sheet of all syllables is sheared, each line 0-16 pixels to the right
// and each column 0-16 pixels down, over a box cut short: cells overlap their
// neighbours and meet every edge of the canvas at every offset (wholly
// inside, one pixel over, far over).
TEST_P(RowPathTest, DrawsEverySyllableInEveryColourAsPixelByPixelDoes)
{
    GetParam().load();
    const std::vector<std::string> cells = everySyllable();
    constexpr int PerLine = 31;
    const int lines = static_cast<int>(cells.size() + PerLine - 1) / PerLine;
    toolkit::PaintBox rows;
    toolkit::PaintBox pixels;
    const QSize size(PerLine * 16 - 6, lines * 16 - 6);
    for (toolkit::PaintBox* box : { &rows, &pixels }) {
        box->resize(size);
        box->setBackgroundColour(0x010203);
        box->show();
        ASSERT_EQ(box->image().size(), size);
    }
    PixelByPixel reference(pixels);

    for (const Colour colour : Colours) {
        for (Surface* surface :
            { static_cast<Surface*>(&rows), static_cast<Surface*>(&reference) }) {
            for (std::size_t k = 0; k < cells.size(); ++k) {
                const int line = static_cast<int>(k / PerLine);
                const int column = static_cast<int>(k % PerLine);
                DrawX = column * 16 - 8 + line % 17;
                DrawY = line * 16 - 8 + column % 17;
                DrawHangulText(*surface, cells[k], colour);
            }
        }
        ASSERT_EQ(rows.image(), pixels.image()) << "colour " << std::hex << colour;
        ASSERT_GT(pixelsOf(rows, colour), 10000) << "colour " << std::hex << colour;
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, RowPathTest,
    ::testing::Values(
        FontCase { "ShippedFont", [] { InitHangulFont(HANMIRE_SOURCE_DIR "/data/HnglFont.txt"); } },
        FontCase { "RowsOfAnyValue", fillWithAnyRows }),
    [](const auto& info) { return std::string(info.param.name); });

class PaintBoxCanvasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitHangulFont(HANMIRE_SOURCE_DIR "/data/HnglFont.txt");
        box.resize(64, 24);
        box.setBackgroundColour(clWhite);
        box.show();
    }
    void TearDown() override { ClearHangulFont(); }

    void draw(Colour colour)
    {
        DrawX = 2;
        DrawY = 2;
        DrawHangulText(box, "\xAE\xB0\xC8_\xC2\xCC", colour); // 한글
    }

    toolkit::PaintBox box;
};

TEST_F(PaintBoxCanvasTest, CopyOfTheCanvasKeepsWhatItShowed)
{
    draw(clBlack);
    const QImage before = box.image();
    draw(clRed);
    int black = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 64; ++x) {
            ASSERT_NE(before.pixel(x, y), qRgb(255, 0, 0)) << "the copy saw later drawing";
            black += before.pixel(x, y) == qRgb(0, 0, 0);
            EXPECT_NE(box.pixelColour(x, y), clBlack);
        }
    EXPECT_GT(black, 20);
}

TEST_F(PaintBoxCanvasTest, DrawingAfterAResizeLandsInTheResizedCanvas)
{
    draw(clBlack);
    box.resize(80, 40);
    draw(clRed);
    int red = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            red += box.pixelColour(x, y) == clRed;
    EXPECT_GT(red, 20);
}

class CountingPaintBox : public toolkit::PaintBox
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        PaintBox::paintEvent(event);
    }
};

TEST(PaintBoxRepaint, ADrawingAsksForOneRepaintAndTheNextDrawingAsksAgain)
{
    InitHangulFont(HANMIRE_SOURCE_DIR "/data/HnglFont.txt");
    CountingPaintBox box;
    box.resize(64, 24);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QTest::qWait(20);

    for (const Colour colour : { clBlack, clRed }) {
        const int before = box.paints;
        DrawX = 2;
        DrawY = 2;
        DrawHangulText(box, "\xAE\xB0\xC8_\xC2\xCC", colour);
        ASSERT_TRUE(QTest::qWaitFor([&] { return box.paints > before; }, 2000))
            << "no repaint after drawing in " << std::hex << colour;
        QTest::qWait(20);
        EXPECT_EQ(box.paints, before + 1);
        const QImage shown = box.grab().toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), box.image());
    }
    ClearHangulFont();
}

} // namespace
