// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
//
// Runs korean-voice as someone checking said forms from a shell would.
#include "toolrun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::ToolCase;

class KoreanVoiceTool : public ::testing::TestWithParam<ToolCase>
{
};

testsupport::ToolRun run(const std::string& arguments)
{
    return testsupport::runTool(std::string(KOREAN_VOICE_TOOL) + " " + arguments);
}

TEST_P(KoreanVoiceTool, Answers)
{
    const auto [out, status] = run(GetParam().arguments);
    EXPECT_EQ(out, GetParam().out);
    EXPECT_EQ(status, GetParam().status);
}

// The usage lists every command, so only its start is fixed here.
TEST(KoreanVoiceUsage, AWrongCommandLineShowsTheUsage)
{
    for (const char* arguments : { "said", "explain", "explain 국 물", "speak 국" }) {
        const auto [out, status] = run(arguments);
        EXPECT_EQ(out.rfind("usage: korean-voice said WORD...\n", 0), 0u) << arguments;
        EXPECT_EQ(status, 2) << arguments;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Runs, KoreanVoiceTool, ::testing::Values(
    ToolCase {"SaidOneLinePerWord", "said 국물 맛있어요 '할 것을'", "궁물\n마시써요\n할꺼슬\n", 0},
    ToolCase {"ExplainInOrder", "explain 읽다",
        "읽다 → 익따\n  濃音化: ㄺ+ㄷ→ㄺ+ㄸ → 읽따\n  二重パッチム: ㄺ→ㄱ → 익따\n", 0},
    ToolCase {"ExplainNamesTheOtherForm", "explain 시계",
        "시계 → 시게\n  ㅖの発音: 계→게 → 시게\n  ［시계］とも発音できます\n", 0},
    ToolCase {"ExplainNothingToChange", "explain 나무", "나무 → 나무\n  （書いた通りに発音します）\n", 0},
    ToolCase {"NotHangulStopsWithTheMessage", "said 국 abc 물",
        "국\nkorean-voice: ハングルではありません: abc\n", 1},
    ToolCase {"InvalidUtf8IsRefused", "said \"$(printf '\\377')\"", "korean-voice: 1バイト目が UTF-8 として正しくありません\n", 1}));
// clang-format on

} // namespace
