// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "platform/random.h"
#include "scopedhook.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The quizzes draw from 8, 24 and 32 questions and the cards from 56: every
// value must come up, none outside the range, and none far more often.
TEST(Random, EveryValueBelowTheBoundComesUpAboutEquallyOften)
{
    platform::Randomize();
    for (const int bound : { 1, 8, 24, 32, 56 }) {
        std::vector<int> counts(bound);
        const int draws = 2000 * bound;
        for (int i = 0; i < draws; ++i) {
            const int value = platform::Random(bound);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, bound);
            ++counts[value];
        }
        for (int value = 0; value < bound; ++value) {
            EXPECT_GT(counts[value], 1700) << bound << ": " << value;
            EXPECT_LT(counts[value], 2300) << bound << ": " << value;
        }
    }
}

TEST(Random, AReplacementChoosesTheNumbersUntilItIsRemoved)
{
    testsupport::ScopedHook pick(platform::setRandomPick, [](int bound) { return bound - 1; });
    platform::Randomize();
    EXPECT_EQ(platform::Random(56), 55);
    pick.replace({});
    EXPECT_LT(platform::Random(1), 1);
}

} // namespace
