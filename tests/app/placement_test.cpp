// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/placement.h"

#include <gtest/gtest.h>

namespace {

// The windows' designed places on a 1280 x 800 screen at a scale of 2, whose
// available area is 640 x 400, and on one with a panel at its top.
struct Placement
{
    const char* name;
    QRect window;
    bool resizable;
    QRect area;
    QRect fitted;
};

void PrintTo(const Placement& p, std::ostream* out)
{
    *out << p.name;
}

class FitIntoArea : public ::testing::TestWithParam<Placement>
{
};

TEST_P(FitIntoArea, KeepsTheWindowInside)
{
    const Placement& p = GetParam();
    EXPECT_EQ(app::fitIntoArea(p.window, p.area, p.resizable), p.fitted);
}

INSTANTIATE_TEST_SUITE_P(DesignedPlaces, FitIntoArea,
    ::testing::Values(Placement { "MainWindowMovedLeftAndShortened", { 200, 26, 559, 414 }, true,
                          { 0, 0, 640, 400 }, { 81, 0, 559, 400 } },
        Placement { "HelpWindowMovedUpAndLeft", { 255, 132, 416, 323 }, false, { 0, 0, 640, 400 },
            { 224, 77, 416, 323 } },
        Placement { "BelowAPanel", { 200, 10, 300, 200 }, false, { 0, 27, 640, 373 },
            { 200, 27, 300, 200 } },
        Placement { "FixedWindowLargerThanTheAreaKeepsItsTitleInside", { 255, 132, 416, 323 },
            false, { 0, 0, 426, 266 }, { 10, 0, 416, 323 } },
        Placement { "InsideAlreadyStays", { 200, 26, 559, 414 }, true, { 0, 0, 1280, 800 },
            { 200, 26, 559, 414 } }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
