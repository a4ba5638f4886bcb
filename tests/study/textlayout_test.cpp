// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "study/textlayout.h"

#include <gtest/gtest.h>

namespace {

// Text outside Hangul 8 pixels a character (bytes here: ASCII only), kana 12 a byte triple.
study::LayoutStyle style(int width, int scale)
{
    study::LayoutStyle s;
    s.width = width;
    s.scale = scale;
    // The scale is captured by value because the function is called after style() has returned.
    // The guide's width below ignores the scale.
    s.textWidth
        = [scale](std::string_view text) { return static_cast<int>(text.size()) * 8 * scale; };
    s.guideWidth = [](std::string_view kana) { return static_cast<int>(kana.size()) / 3 * 12; };
    s.guideHeight = 14;
    return s;
}

TEST(TextLayout, BreaksLinesAtTheViewsWidthAndAtLineBreaks)
{
    study::ReadingSession session;
    session.read("국물 국물 국물\n물");
    const study::TextLayout layout(session.words(), style(150, 1));
    // 국물 is 32 wide, its said form [궁물] 48, its guide クンムル 48.
    ASSERT_EQ(layout.lines().size(), 3u);
    EXPECT_EQ(layout.boxes()[0].width, 48);
    EXPECT_EQ(layout.boxes()[1].x, 54);
    EXPECT_EQ(layout.boxes()[2].line, 1u);
    EXPECT_EQ(layout.boxes()[3].line, 2u);
    EXPECT_EQ(layout.height(), 3 * (16 + 16 + 16 + 6));
}

TEST(TextLayout, FindsOnlyTheLinesInSightAndTheSyllableUnderAPoint)
{
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "안녕하세요\n";
    study::ReadingSession session;
    session.read(text);
    const study::TextLayout layout(session.words(), style(400, 3));
    const int line = layout.lines()[0].height;
    // The line break that ends the text adds no empty line.
    EXPECT_EQ(layout.height(), 1000 * line);
    EXPECT_EQ(
        layout.linesIn(10 * line + 1, 12 * line), (std::pair<std::size_t, std::size_t> { 10, 12 }));
    // At scale 3 a syllable is 48 wide, so x = 101 falls in the third, index 2.
    const auto hit = layout.hit(48 * 2 + 5, 500 * line + 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(*hit, (study::Position { 500, 2 }));
    EXPECT_EQ(layout.wordBelow(500), 501u);
    EXPECT_EQ(layout.wordAbove(0), std::nullopt);
}

TEST(TextLayout, HidingTheSaidFormAndGuideMakesLinesShorter)
{
    study::ReadingSession session;
    session.read("국물");
    auto s = style(400, 2);
    s.showSaid = false;
    s.showGuide = false;
    const study::TextLayout layout(session.words(), s);
    EXPECT_EQ(layout.height(), 32 + 12);
    // Two syllables of 32; the said form with its brackets would have widened the box to 64 + 2 *
    // 16 = 96.
    EXPECT_EQ(layout.boxes()[0].width, 64);
}

} // namespace
