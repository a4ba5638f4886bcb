// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
//
// 書いてみよう's logic without its window.
#include "study/writingsession.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using study::StrokeDemonstration;

TEST(WritingSession, AStrokeIsPlacedInTheCellWhereverTheGridStands)
{
    // A grid of side 200 whose cell starts at (20, 10).
    const std::vector<strokes::Point> pixels { { 20, 10 }, { 120, 60 }, { 220, 210 } };
    // Each coordinate is (pixel - origin) / side: (120, 60) gives 100 / 200 = 0.5 and 50 / 200 =
    // 0.25, and the far corner exactly 1.
    const std::vector<strokes::Point> cell = study::toCell(pixels, { 20, 10 }, 200);
    ASSERT_EQ(cell.size(), 3u);
    EXPECT_DOUBLE_EQ(cell[0].x, 0);
    EXPECT_DOUBLE_EQ(cell[0].y, 0);
    EXPECT_DOUBLE_EQ(cell[1].x, 0.5);
    EXPECT_DOUBLE_EQ(cell[1].y, 0.25);
    EXPECT_DOUBLE_EQ(cell[2].x, 1);
    EXPECT_DOUBLE_EQ(cell[2].y, 1);
}

TEST(WritingSession, AClickIsNoStrokeAndAShortLineIsOne)
{
    EXPECT_FALSE(study::isStroke({ { 0.5, 0.5 } }));
    // The limit lies between 0.01 and 0.02 of the cell's side: on a grid of side 200, a move of 2
    // pixels is still a click and one of 4 a stroke.
    EXPECT_FALSE(study::isStroke({ { 0.5, 0.5 }, { 0.51, 0.5 } }));
    EXPECT_TRUE(study::isStroke({ { 0.5, 0.5 }, { 0.52, 0.5 } }));
}

// Grade and Rating are separate enums, so each pair is checked by name and their numeric order
// need not agree.
TEST(WritingSession, EachGradeRatesByName)
{
    using Grade = strokes::Writing::Grade;
    EXPECT_EQ(study::writingRating(Grade::Good), practice::Rating::Good);
    EXPECT_EQ(study::writingRating(Grade::Hard), practice::Rating::Hard);
    EXPECT_EQ(study::writingRating(Grade::Again), practice::Rating::Again);
}

TEST(StrokeDemonstrations, StepForwardToTheEndAndBackToTheStart)
{
    StrokeDemonstration demo;
    EXPECT_FALSE(demo.active());
    demo.start(3);
    EXPECT_TRUE(demo.active());
    EXPECT_EQ(demo.next(), 0u);
    demo.drawn();
    demo.drawn();
    EXPECT_EQ(demo.shown(), 2u);
    // The next stroke's index equals the number already shown, as both count from 0.
    EXPECT_EQ(demo.next(), 2u);
    // Stepping back while the third is drawn takes only it away.
    demo.back(true);
    EXPECT_EQ(demo.shown(), 2u);
    demo.back(false);
    EXPECT_EQ(demo.shown(), 1u);
    demo.back(false);
    demo.back(false);
    EXPECT_EQ(demo.shown(), 0u) << "never before the first stroke";
    // Four calls from 0 with three strokes: the fourth changes nothing, and no next stroke is
    // left.
    for (int k = 0; k < 4; ++k)
        demo.drawn();
    EXPECT_EQ(demo.shown(), 3u) << "never past the last";
    EXPECT_FALSE(demo.next());
    // Started again without stop(): the count of 3 from the last run must not carry over.
    demo.start(2);
    EXPECT_EQ(demo.shown(), 0u) << "each start from the first stroke";
    demo.stop();
    EXPECT_FALSE(demo.active());
}

} // namespace
