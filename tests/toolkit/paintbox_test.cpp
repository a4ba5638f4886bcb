// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "platform/errors.h"
#include "scopedhook.h"
#include "toolkit/errorbox.h"
#include "toolkit/paintbox.h"
#include "toolkit/shiftjis.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>

namespace {

using hangul::clBlack;
using hangul::clNavy;
using hangul::clRed;
using hangul::clWhite;

class PaintBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        box.resize(40, 30);
        box.setBackgroundColour(clNavy);
        box.show();
    }
    toolkit::PaintBox box;
};

TEST_F(PaintBoxTest, CanvasHasTheControlsLogicalSizeAndStartsInTheBackgroundColour)
{
    EXPECT_EQ(box.image().size(), QSize(40, 30));
    EXPECT_EQ(box.pixelColour(0, 0), clNavy);
    EXPECT_EQ(box.pixelColour(39, 29), clNavy);
}

// A box on a page the learner has not opened yet has never been shown, so Qt
// has not told it its size: what is drawn there must still be kept, in every
// way of drawing, and be there when the page is shown.
TEST(PaintBoxNeverShown, KeepsWhatIsDrawnBeforeItIsFirstShown)
{
    QWidget page;
    auto* box = new toolkit::PaintBox(&page);
    box->setGeometry(0, 0, 40, 30);
    box->setBackgroundColour(clWhite);
    box->SetPixel(35, 25, clRed);
    box->PlotRow(20, 5, 0x8001, clNavy);
    box->SetBrushColour(clBlack);
    box->SetPenColour(clBlack);
    const std::array<hangul::Point, 4> square { { { 30, 0 }, { 33, 0 }, { 33, 3 }, { 30, 3 } } };
    box->Polygon(square);
    EXPECT_EQ(box->pixelColour(35, 25), clRed);
    EXPECT_EQ(box->pixelColour(20, 5), clNavy);
    EXPECT_EQ(box->pixelColour(35, 5), clNavy);
    EXPECT_EQ(box->pixelColour(31, 1), clBlack);
    page.show();
    EXPECT_EQ(box->image().size(), QSize(40, 30));
    EXPECT_EQ(box->pixelColour(35, 25), clRed);
}

TEST_F(PaintBoxTest, SetPixelSetsOnePixelAndDiscardsPixelsOutside)
{
    box.SetPixel(3, 4, clWhite);
    box.SetPixel(-1, 0, clWhite);
    box.SetPixel(40, 0, clWhite);
    box.SetPixel(0, 30, clWhite);
    EXPECT_EQ(box.pixelColour(3, 4), clWhite);
    EXPECT_EQ(box.pixelColour(4, 4), clNavy);
    EXPECT_EQ(box.image().size(), QSize(40, 30));
}

TEST_F(PaintBoxTest, ColoursAreBlueGreenRed)
{
    box.SetPixel(0, 0, clRed);
    EXPECT_EQ(QColor(box.image().pixel(0, 0)), QColor(255, 0, 0));
    box.SetPixel(0, 0, clNavy);
    EXPECT_EQ(QColor(box.image().pixel(0, 0)), QColor(0, 0, 128));
}

TEST_F(PaintBoxTest, PolygonOverTheWholeBoxClearsEveryPixel)
{
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            box.SetPixel(x, y, clWhite);
    box.SetBrushColour(clNavy);
    box.SetPenColour(clNavy);
    const std::array<hangul::Point, 4> corners { { { 0, 0 }, { 0, 30 }, { 40, 30 }, { 40, 0 } } };
    box.Polygon(corners);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(box.pixelColour(x, y), clNavy) << x << "," << y;
}

TEST_F(PaintBoxTest, WhatIsDrawnSurvivesARepaint)
{
    // A canvas that is only painted, not kept, loses its drawing here.
    box.SetPixel(5, 5, clWhite);
    box.repaint();
    box.hide();
    box.show();
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(5, 5)), QColor(255, 255, 255));
    EXPECT_EQ(QColor(shown.pixel(6, 5)), QColor(0, 0, 128));
}

TEST_F(PaintBoxTest, ScaledDisplayIsNearestNeighbourAtDevicePixelRatioTwo)
{
    box.SetPixel(10, 10, clWhite);
    QImage out(80, 60, QImage::Format_RGB32);
    out.setDevicePixelRatio(2.0);
    out.fill(Qt::black);
    box.render(&out);
    // One canvas pixel is an exact 2 x 2 block; its neighbours keep their colour.
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            EXPECT_EQ(QColor(out.pixel(20 + dx, 20 + dy)), QColor(255, 255, 255));
    for (const QPoint p : { QPoint(19, 20), QPoint(22, 20), QPoint(20, 19), QPoint(20, 22) })
        EXPECT_EQ(QColor(out.pixel(p)), QColor(0, 0, 128)) << p.x() << "," << p.y();
}

TEST_F(PaintBoxTest, TextOutFillsItsCellWithTheBrushAndWritesInTheFontColour)
{
    box.SetBrushColour(clBlack);
    box.setFontColour(clWhite);
    box.SetFontSize(12);
    box.TextOut(0, 0, "   ");
    EXPECT_EQ(box.pixelColour(1, 1), clBlack);
    EXPECT_EQ(box.pixelColour(39, 29), clNavy);

    box.clear(clNavy);
    box.SetBrushColour(clNavy);
    box.TextOut(0, 0, "\x82\xa0"); // あ in Shift-JIS
    int white = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            white += box.pixelColour(x, y) != clNavy;
    EXPECT_GT(white, 5);
}

TEST_F(PaintBoxTest, ResizeKeepsThePixelsThatStillFit)
{
    box.SetPixel(2, 2, clWhite);
    box.resize(60, 50);
    EXPECT_EQ(box.image().size(), QSize(60, 50));
    EXPECT_EQ(box.pixelColour(2, 2), clWhite);
    EXPECT_EQ(box.pixelColour(55, 45), clNavy);
}

TEST_F(PaintBoxTest, PaintHandlerDrawsIntoTheCanvasOnRepaint)
{
    int calls = 0;
    box.setPaintHandler([&] {
        ++calls;
        box.SetPixel(1, 1, clRed);
    });
    box.grab();
    EXPECT_GE(calls, 1);
    EXPECT_EQ(box.pixelColour(1, 1), clRed);
}

// A paint handler that throws must not take the event loop down, nor leave
// the box believing it is still painting: the learner sees the error box,
// and the next repaint draws again.
TEST_F(PaintBoxTest, AThrowingPaintHandlerShowsTheErrorBoxAndTheNextPaintStillPaints)
{
    QStringList errors;
    testsupport::ScopedHook boxes(
        toolkit::setErrorBoxPresenter, [&](const QString& text) { errors << text; });
    QCoreApplication::processEvents(); // the paint that showing the box asked for
    bool fail = true;
    box.setPaintHandler([&] {
        box.SetPixel(1, 1, clRed);
        if (fail)
            throw platform::Error("描けません");
        box.SetPixel(2, 2, clWhite);
    });
    const QImage first = box.grab().toImage();
    QCoreApplication::processEvents();
    EXPECT_EQ(errors, QStringList { QStringLiteral("描けません.") });
    EXPECT_EQ(first.pixelColor(1, 1), QColor(Qt::red));

    fail = false;
    box.setPaintHandler([&] { box.SetPixel(2, 2, clWhite); });
    const QImage second = box.grab().toImage();
    EXPECT_EQ(second.pixelColor(2, 2), QColor(Qt::white));
    // Drawing outside a paint asks for a repaint again, which an in-paint
    // flag left set would have swallowed.
    int paints = 0;
    box.setPaintHandler([&] { ++paints; });
    box.SetPixel(3, 3, clRed);
    QCoreApplication::processEvents();
    EXPECT_GE(paints, 1);
    EXPECT_EQ(errors.size(), 1);
}

struct ShiftJisCase
{
    const char* name;
    std::string bytes;
    QString text;
};

// Test names show the case name, not the bytes of the case.
void PrintTo(const ShiftJisCase& c, std::ostream* out)
{
    *out << c.name;
}

class ShiftJisTest : public ::testing::TestWithParam<ShiftJisCase>
{
};

TEST_P(ShiftJisTest, Decodes)
{
    EXPECT_EQ(toolkit::fromShiftJis(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, ShiftJisTest,
    ::testing::Values(ShiftJisCase { "Ascii", "ab 1", QStringLiteral("ab 1") },
        ShiftJisCase { "Hiragana", "\x82\xa0\x82\xa2", QStringLiteral("あい") },
        ShiftJisCase { "HalfWidthKatakana", "\xCA\xDD", QStringLiteral("ﾊﾝ") },
        ShiftJisCase { "Kanji", "\x8a\xbf\x8e\x9a", QStringLiteral("漢字") },
        ShiftJisCase { "BrokenLeadByte", "a\x82", QStringLiteral("a\uFFFD") },
        ShiftJisCase { "Empty", "", QString() }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
