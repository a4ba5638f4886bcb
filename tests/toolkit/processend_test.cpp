// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/processend.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The end skips the exit-time destructors, so it must still hand on the code
// and flush what is buffered: the last lines a test or the program printed.
TEST(ProcessEnd, HandsOnItsCodeAndFlushesBufferedOutput)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static char buffer[256];
            std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
            std::fputs("last line before the end", stderr);
            toolkit::endProcess(3);
        },
        ::testing::ExitedWithCode(3), "last line before the end");
}

} // namespace
