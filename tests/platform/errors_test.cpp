// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "platform/errors.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorBoxText, AddsAPeriodOnlyAfterCharactersThatSortAfterIt)
{
    struct Case {
        const char* message;
        const char* shown;
    } cases[] = {
        { "ファイルが見つかりません", "ファイルが見つかりません." },
        { "I/O エラー (5)", "I/O エラー (5)" }, // ')' sorts before '.'
        { "Done.", "Done." },
        { "abc", "abc." },
        { "1/2", "1/2." }, // '/' is the first sign after '.'
        { "a-", "a-" },
        { "'$' は数値ではありません", "'$' は数値ではありません." },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::errorBoxText(c.message), c.shown) << c.message;
}

TEST(Errors, CarryTheRunTimeMessages)
{
    EXPECT_STREQ(platform::InOutError(2).what(), "ファイルが見つかりません");
    EXPECT_STREQ(platform::InOutError(106).what(), "入力値が数値ではありません");
    EXPECT_STREQ(platform::InOutError(103).what(), "I/O エラー (103)");
    EXPECT_STREQ(platform::RangeError().what(), "範囲チェックエラー");
    EXPECT_STREQ(platform::ConvertError("$x").what(), "'$x' は数値ではありません");
}

} // namespace
