// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
//
// Runs korean-voice as someone checking said forms from a shell would.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct ToolCase
{
    const char* name;
    const char* arguments; // as typed in a shell
    const char* out; // standard output and error together
    int status;
};

void PrintTo(const ToolCase& c, std::ostream* out)
{
    *out << c.arguments;
}

class KoreanVoiceTool : public ::testing::TestWithParam<ToolCase>
{
};

TEST_P(KoreanVoiceTool, Answers)
{
    const ToolCase& c = GetParam();
    std::string out;
    std::FILE* pipe
        = ::popen((std::string(KOREAN_VOICE_TOOL) + " " + c.arguments + " 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int status = ::pclose(pipe);
    EXPECT_EQ(out, c.out);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.status);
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
    ToolCase {"InvalidUtf8IsRefused", "said \"$(printf '\\377')\"", "korean-voice: 1バイト目が UTF-8 として正しくありません\n", 1},
    ToolCase {"NoWordIsAUsageError", "said",
        "usage: korean-voice said WORD...\n       korean-voice explain WORD\n", 2}));
// clang-format on

} // namespace
