// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "platform/errors.h"
#include "platform/mediaerrors.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the wording errors show the user, from one message to a box that gathers several
// failures. An error carries a message and, once named, a file. The box text is built from both,
// with the period rule applied to the message alone. The later tests reach the same texts through
// helpers that run a callable, name the file of what it throws, or collect failures until the
// caller asks for them.
TEST(ErrorBoxText, AddsAPeriodOnlyAfterCharactersThatSortAfterIt)
{
    // The last character is compared with '.' (0x2E). ')' (0x29) and '-' (0x2D) sort below it and
    // '.' equals it, so those messages stay as they are. '/' (0x2F) and the Japanese endings sort
    // above it and gain a period.
    struct Case
    {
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
    // Code 103 has no wording of its own here, so the number itself appears in the message.
    EXPECT_STREQ(platform::InOutError(103).what(), "I/O エラー (103)");
    EXPECT_STREQ(platform::RangeError().what(), "範囲チェックエラー");
    EXPECT_STREQ(platform::ConvertError("$x").what(), "'$x' は数値ではありません");
}

// The file goes on a line of its own after the message, and the box's
// period stays on the message: "HnglFont.txt." would name another file.
TEST(Errors, NameTheirFileOnALineAfterTheMessage)
{
    platform::ConvertError convert("$");
    convert.nameFile("Data/HnglFont.txt");
    EXPECT_EQ(convert.message(), "'$' は数値ではありません");
    EXPECT_EQ(convert.file(), "Data/HnglFont.txt");
    EXPECT_STREQ(convert.what(), "'$' は数値ではありません\nファイル: Data/HnglFont.txt");
    EXPECT_EQ(convert.boxText(), "'$' は数値ではありません.\nファイル: Data/HnglFont.txt");

    platform::InOutError unreadable(5);
    EXPECT_EQ(unreadable.boxText(), "I/O エラー (5)") << "no file named, no file line";
    unreadable.nameFile("Data/Verbs.txt");
    // A second name is ignored, so code further out cannot overwrite the file recorded closer to
    // the failure.
    unreadable.nameFile("Data/Other.txt");
    EXPECT_EQ(unreadable.boxText(), "I/O エラー (5)\nファイル: Data/Verbs.txt")
        << "the first file named is the one the error arose in";
}

TEST(Errors, NamingFileNamesWhatItsWorkRaises)
{
    try {
        // The handler below names the derived type, so the test also fails if the error comes back
        // as a plain base error.
        platform::namingFile("Data/N4Noun.txt", [] { throw platform::InOutError(106); });
        ADD_FAILURE() << "no error";
    } catch (const platform::InOutError& error) {
        EXPECT_EQ(error.code(), 106) << "the error keeps its type";
        EXPECT_EQ(error.file(), "Data/N4Noun.txt");
    }
    // Without an error the callable's result passes straight through.
    EXPECT_EQ(platform::namingFile("x", [] { return 7; }), 7);
}

// Several failures in one box, each as its own box would show it; the steps
// after a failure still run.
TEST(ErrorList, ReportsEveryFailureTogetherInOrder)
{
    platform::ErrorList none;
    none.attempt([] {});
    EXPECT_TRUE(none.empty());
    EXPECT_NO_THROW(none.throwIfAny());

    platform::ErrorList failures;
    std::vector<int> ran;
    // The number is recorded before the throw, so ran shows that the failing step started and that
    // attempt kept its error from leaving.
    failures.attempt([&] {
        ran.push_back(1);
        throw platform::FileOpenError("Images/mi.bmp");
    });
    failures.attempt([&] { ran.push_back(2); });
    failures.attempt([] { throw platform::FileOpenError("Images/mi.bmp"); }); // named once
    failures.attempt([&] {
        ran.push_back(3);
        platform::namingFile("Sounds/o.wav",
            [] { throw platform::DeviceError("サウンドファイルが見つかりません"); });
    });
    EXPECT_EQ(ran, (std::vector<int> { 1, 2, 3 }));
    try {
        failures.throwIfAny();
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& error) {
        // Three failures give two entries, because the repeated one is dropped. The second entry
        // has a file line because namingFile added it.
        EXPECT_EQ(error.boxText(),
            "ファイル Images/mi.bmp は開けません.\n"
            "サウンドファイルが見つかりません.\n"
            "ファイル: Sounds/o.wav");
    }

    platform::ErrorList one;
    one.attempt([] { throw platform::FileOpenError("Images/a.bmp"); });
    try {
        one.throwIfAny();
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.boxText(), "ファイル Images/a.bmp は開けません.")
            << "as the error's own box";
    }
}

} // namespace
