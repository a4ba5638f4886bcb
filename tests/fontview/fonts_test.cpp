// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "fontview/fonts.h"

#include "focuschain.h"
#include "hangul/codedtext.h"
#include "hangul/glyphfont.h"
#include "hangul/pixelgrid.h"
#include "toolkit/childwindow.h"
#include "toolkit/paintbox.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <random>

namespace {

using fontview::ChartRow;
using fontview::TFonts;

// A test font: every glyph row of the sets the charts use gets a pattern of
// its own, so each syllable's pixels differ (the shipped font may be blank).

template <std::size_t Entries, std::size_t Rows>
void fillSet(
    std::array<std::array<hangul::GlyphRow, Rows>, Entries>& set, std::mt19937& random, int mask)
{
    // Entry 0 is skipped and keeps what it had; the rows of entries 1 and up are overwritten.
    for (std::size_t e = 1; e < Entries; ++e)
        for (std::size_t r = 0; r < Rows; ++r)
            set[e][r] = static_cast<hangul::GlyphRow>(random() & static_cast<unsigned>(mask));
}

// Fills the global glyph sets that both the window and expectedPage draw from. The generator is
// seeded anew and the sets are filled in a fixed order, so calling this again gives the same
// glyphs.
void fillFileSets()
{
    std::mt19937 random(1234);
    fillSet(hangul::InitialLv, random, 0xFF);
    fillSet(hangul::VowelLv, random, 0xFF);
    fillSet(hangul::InitialWv, random, 0xFFFF);
    fillSet(hangul::VowelWv, random, 0xFFFF);
    fillSet(hangul::InitialCv, random, 0xFF);
    fillSet(hangul::CompoundStroke, random, 0xFF);
    // The two tables belong together by index. Entries 3, 6 and 7 all have 9 here and 1, 2 and 3
    // in the table below, so only both together tell these three apart.
    hangul::CompoundToLv = { 0, 1, 2, 9, 5, 6, 9, 9, 0 };
    hangul::CompoundToStroke = { 0, 1, 1, 1, 2, 2, 2, 3, 0 };
}

// What a page must look like: navy, with the rows of `first`..`last` drawn
// white at y = 0, 30, 60, ... by the renderer itself.
hangul::PixelGrid expectedPage(const fontview::Chart& chart, int first, int last)
{
    // The size is that of the paint box. expectCanvasIs walks over the grid's width and height, so
    // a smaller grid would leave part of the box unchecked.
    hangul::PixelGrid grid(393, 289);
    // The renderer draws at this shared cursor, which earlier drawing has moved; without the reset
    // the page would begin wherever that ended.
    hangul::DrawX = 0;
    hangul::DrawY = 0;
    for (int i = first; i <= last; ++i) {
        hangul::DrawHangulText(
            grid, ChartRow(i, chart.firstVowel, chart.lastVowel), hangul::clWhite);
        // Drawing a row moves the cursor right, so X goes back to 0 as Y goes down 30. No step
        // follows the last row: ten rows take nine steps, and the tenth stands at y = 9 * 30 =
        // 270.
        if (i != last)
            hangul::NextLine(0, 30);
    }
    return grid;
}

// Compares the paint box with the expected page pixel by pixel; returns the
// number of white pixels.
int expectCanvasIs(const toolkit::PaintBox& box, const hangul::PixelGrid& grid)
{
    int white = 0;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            // An unset pixel must be navy, so stray white and a wrong background are found as well
            // as missing ink.
            const hangul::Colour want = grid.isSet(x, y) ? hangul::clWhite : hangul::clNavy;
            const hangul::Colour got = box.pixelColour(x, y);
            if (got != want) {
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << got;
                // ADD_FAILURE does not leave the function. Returning at the first wrong pixel
                // keeps a shifted page from reporting up to 393 * 289 = 113577 failures; the count
                // returned then covers only the pixels before it.
                return white;
            }
            white += got == hangul::clWhite;
        }
    }
    // Two blank pages would match as well, so callers that expect ink also check that this count
    // is above 0.
    return white;
}

// Each test gets a new TFonts, so page counters and captions do not carry over from one test to
// the next. The glyph sets are global and shared, and are filled once before the suite's first
// window is made.
class FontsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { fillFileSets(); }
    void SetUp() override { fonts.show(); }
    TFonts fonts;
};

TEST(ChartRow, FirstRowOfTheVerticalChartIsAsSpecified)
{
    // The initial is repeated before every vowel, and a blank parts the pairs, with none at the
    // end. The vowel codes do not simply count up: the ninth is C4, not the B8 that would follow
    // B7.
    EXPECT_EQ(ChartRow(1, 1, 9), "_\xB0 _\xB1 _\xB2 _\xB3 _\xB4 _\xB5 _\xB6 _\xB7 _\xC4");
}

TEST(ChartRow, RowLengthsAre26And14And20Bytes)
{
    // A row of n vowels has n two-byte syllables and n - 1 blanks: 9 * 2 + 8 = 26, 5 * 2 + 4 = 14
    // and 7 * 2 + 6 = 20.
    for (int i = 1; i <= 19; ++i) {
        EXPECT_EQ(ChartRow(i, 1, 9).size(), 26u);
        EXPECT_EQ(ChartRow(i, 10, 14).size(), 14u);
        EXPECT_EQ(ChartRow(i, 15, 21).size(), 20u);
        // Initials are numbered from 1 but the table starts at 0, hence i - 1.
        EXPECT_EQ(ChartRow(i, 1, 9)[0], hangul::InitialCodes[i - 1]);
    }
    EXPECT_EQ(
        ChartRow(19, 15, 21).substr(0, 3), "\xAE\xB9 "); // Hieuh with the first compound vowel
}

TEST_F(FontsTest, WindowAndControlsAreAsDesigned)
{
    EXPECT_EQ(fonts.objectName(), QStringLiteral("Fonts"));
    EXPECT_EQ(fonts.windowTitle(), QStringLiteral("ハングルフォントの表示"));
    EXPECT_EQ(fonts.palette().color(QPalette::Window), QColor(0, 0, 0x80));
    const struct
    {
        const char* name;
        QRect geometry;
        const char* caption;
    } buttons[] = {
        { "Button1", { 8, 48, 75, 25 }, "縦長母音字" },
        { "Button2", { 8, 256, 75, 25 }, "終了" },
        { "Button3", { 8, 88, 75, 25 }, "横長母音字" },
        { "Button4", { 8, 128, 75, 25 }, "合成母音字" },
    };
    for (const auto& b : buttons) {
        auto* button = fonts.findChild<QPushButton*>(QString::fromLatin1(b.name));
        // The next lines use the pointer, so a missing button must end the test here.
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->geometry(), b.geometry) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption)) << b.name;
    }
    auto* label = fonts.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("＜ハングルのフォントを表示します＞"));
    EXPECT_EQ(label->font().pixelSize(), 16);
    EXPECT_TRUE(label->font().bold());
    auto* box = fonts.findChild<toolkit::PaintBox*>(QStringLiteral("PaintBox1"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->geometry(), QRect(120, 48, 393, 289));
    // No button has been clicked yet, so a point well inside the box shows the bare background.
    EXPECT_EQ(box->pixelColour(200, 200), hangul::clNavy);
}

// The order follows the buttons' numbers, not their places: Button2 is the lowest, at y = 256, yet
// comes second.
TEST_F(FontsTest, TabOrderIsButton1Button2Button3Button4)
{
    using testsupport::nextTabStop;
    EXPECT_EQ(nextTabStop(fonts.Button1), fonts.Button2);
    EXPECT_EQ(nextTabStop(fonts.Button2), fonts.Button3);
    EXPECT_EQ(nextTabStop(fonts.Button3), fonts.Button4);
}

TEST_F(FontsTest, VerticalChartPagesOneTwoOne)
{
    const auto& chart = fontview::Charts[0];
    QTest::mouseClick(fonts.Button1, Qt::LeftButton);
    EXPECT_EQ(fonts.Button1->text(), QStringLiteral("次の文字"));
    // The counter tells which page the next click shows: 1 means the second page is due, 0 the
    // first.
    EXPECT_EQ(fonts.pageCounter(0), 1);
    EXPECT_GT(expectCanvasIs(*fonts.PaintBox1, expectedPage(chart, 1, 10)), 0);

    QTest::mouseClick(fonts.Button1, Qt::LeftButton);
    EXPECT_EQ(fonts.Button1->text(), QStringLiteral("次の文字"));
    // The second page is the last, so the counter falls back to 0 and the third click below shows
    // page one again.
    EXPECT_EQ(fonts.pageCounter(0), 0);
    EXPECT_GT(expectCanvasIs(*fonts.PaintBox1, expectedPage(chart, 11, 19)), 0);

    QTest::mouseClick(fonts.Button1, Qt::LeftButton);
    EXPECT_EQ(fonts.pageCounter(0), 1);
    expectCanvasIs(*fonts.PaintBox1, expectedPage(chart, 1, 10));
}

// Initial 11 of these charts must not fall at y = 300, below the 289-pixel
// box: page 1 holds initials 1-10 and page 2 begins with 11.
TEST_F(FontsTest, HorizontalAndCompoundChartsShowTheEleventhRowOnPageTwo)
{
    // Both charts run in one window. Two clicks bring the first chart back to counter 0 before the
    // second chart's button is used.
    for (int chart : { 1, 2 }) {
        QPushButton* button = chart == 1 ? fonts.Button3 : fonts.Button4;
        QTest::mouseClick(button, Qt::LeftButton);
        expectCanvasIs(*fonts.PaintBox1, expectedPage(fontview::Charts[chart], 1, 10));
        QTest::mouseClick(button, Qt::LeftButton);
        const hangul::PixelGrid page2 = expectedPage(fontview::Charts[chart], 11, 19);
        expectCanvasIs(*fonts.PaintBox1, page2);
        // Initial 11 (SsangSios) stands in the first row, inside the box.
        bool firstRowDrawn = false;
        // expectedPage uses the same renderer, so a row missing from both pictures would go
        // unnoticed above. This looks for ink in the first cell itself, and both loops stop at the
        // first white pixel.
        for (int y = 0; y < 17 && !firstRowDrawn; ++y)
            for (int x = 0; x < 16 && !firstRowDrawn; ++x)
                firstRowDrawn = fonts.PaintBox1->pixelColour(x, y) == hangul::clWhite;
        EXPECT_TRUE(firstRowDrawn);
    }
}

TEST_F(FontsTest, AnotherChartButtonResetsTheFirstOne)
{
    QTest::mouseClick(fonts.Button1, Qt::LeftButton);
    QTest::mouseClick(fonts.Button3, Qt::LeftButton);
    EXPECT_EQ(fonts.Button1->text(), QStringLiteral("縦長母音字"));
    EXPECT_EQ(fonts.Button3->text(), QStringLiteral("次の文字"));
    // Button1 had shown page one, so its counter stood at 1. Were it not reset by the other
    // button, the next click on Button1 would show initials 11-19 instead of 1-10.
    EXPECT_EQ(fonts.pageCounter(0), 0);
    expectCanvasIs(*fonts.PaintBox1, expectedPage(fontview::Charts[1], 1, 10));

    QTest::mouseClick(fonts.Button1, Qt::LeftButton);
    EXPECT_EQ(fonts.pageCounter(0), 1);
    EXPECT_EQ(fonts.Button3->text(), QStringLiteral("横長母音字"));
    expectCanvasIs(*fonts.PaintBox1, expectedPage(fontview::Charts[0], 1, 10));
}

TEST_F(FontsTest, ChartStaysWhenTheWindowIsRepainted)
{
    QTest::mouseClick(fonts.Button4, Qt::LeftButton);
    fonts.repaint();
    fonts.PaintBox1->repaint();
    expectCanvasIs(*fonts.PaintBox1, expectedPage(fontview::Charts[2], 1, 10));
    const QImage shown = fonts.PaintBox1->grab().toImage();
    // QImage's comparison also demands equal formats, so the stored picture is converted to the
    // format of the grabbed one first.
    EXPECT_EQ(shown, fonts.PaintBox1->image().convertToFormat(shown.format()));
}

// Showing the window starts every chart over; caption and picture must say so
// too, or the first click redraws the page already shown and seems to do nothing.
TEST_F(FontsTest, ShowingTheWindowStartsEveryChartOver)
{
    QTest::mouseClick(fonts.Button1, Qt::LeftButton);
    fonts.hide();
    // SetUp has already shown the window once; this is the second showing, with a chart begun.
    fonts.show();
    EXPECT_EQ(fonts.pageCounter(0), 0);
    EXPECT_EQ(fonts.Button1->text(), QStringLiteral("縦長母音字"));
    // A grid with nothing drawn stands for a box that is navy all over.
    expectCanvasIs(*fonts.PaintBox1, hangul::PixelGrid(393, 289));
    QTest::mouseClick(fonts.Button1, Qt::LeftButton);
    EXPECT_EQ(fonts.Button1->text(), QStringLiteral("次の文字"));
    expectCanvasIs(*fonts.PaintBox1, expectedPage(fontview::Charts[0], 1, 10));
}

// Minimised by its close box and brought back by the menu command, the
// window was never hidden from the learner's point of view: the chart goes
// on where it was.
TEST(FontsInMainWindow, BroughtBackFromMinimisedItTurnsToTheNextPage)
{
    // This test does not use the FontsTest fixture, so it must fill the glyph sets itself; it may
    // be run alone.
    fillFileSets();
    QMdiArea area;
    auto* fonts = new TFonts;
    QMdiSubWindow* frame = toolkit::addMdiChild(&area, fonts, TFonts::DesignSize);
    area.resize(700, 500);
    frame->show();
    area.show();
    QTest::mouseClick(fonts->Button1, Qt::LeftButton);
    frame->close();
    // If closing did not minimise the window, the rest would test nothing about bringing it back.
    ASSERT_TRUE(frame->isMinimized());
    toolkit::showMdiChild(fonts);
    ASSERT_FALSE(frame->isMinimized());
    EXPECT_EQ(fonts->Button1->text(), QStringLiteral("次の文字"));
    EXPECT_EQ(fonts->pageCounter(0), 1);
    expectCanvasIs(*fonts->PaintBox1, expectedPage(fontview::Charts[0], 1, 10));

    // The counter was kept, so this click goes on to the second page instead of starting over, as
    // it would after hide and show.
    QTest::mouseClick(fonts->Button1, Qt::LeftButton);
    EXPECT_EQ(fonts->pageCounter(0), 0);
    expectCanvasIs(*fonts->PaintBox1, expectedPage(fontview::Charts[0], 11, 19));
}

TEST_F(FontsTest, QuitButtonAsksTheMainWindowToClose)
{
    // The spy must be connected before the click, since it records only signals sent after that.
    QSignalSpy spy(&fonts, &TFonts::quitRequested);
    QTest::mouseClick(fonts.Button2, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    // The button only sends the signal; the window does not hide itself.
    EXPECT_TRUE(fonts.isVisible());
}

} // namespace
