// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Runs kana-hangul as someone checking names from a shell would.
#include "toolrun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::ToolCase;

// Runs the built program once per table row and compares its whole output and its exit status. The
// rows expect status 0 when every text converts, 1 when a text is refused and 2 with the usage
// line when no text is given. Lines printed before a refusal stay in the expected output, and
// texts after it yield nothing.
class KanaHangulTool : public ::testing::TestWithParam<ToolCase>
{
};

TEST_P(KanaHangulTool, PrintsOneLinePerArgument)
{
    const ToolCase& c = GetParam();
    // The arguments are appended as written, so each row carries its own shell quoting: 'たなか たろう'
    // stays one argument and gives the single line 다나카 다로.
    const testsupport::ToolRun run
        = testsupport::runTool(std::string(KANA_HANGUL_TOOL) + " " + c.arguments);
    // Not fatal, so a wrong output still lets the status be reported.
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.status, c.status);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Runs, KanaHangulTool, ::testing::Values(
    ToolCase { "Official", "かのう 'たなか たろう'", "가노\n다나카 다로\n", 0 },
    ToolCase { "EverydayIsTheKanaLength", "--everyday かのう けいこ", "가노우\n게이코\n", 0 },
    ToolCase { "VariantsThatDiffer", "--variants かのう まつもと やまだ",
        "가노\n  長音をかな通りに書く\t가노우\n  語頭を激音で書く\t카노\n"
        "마쓰모토\n  つを츠と書く\t마츠모토\n"
        "야마다\n", 0 },
    ToolCase { "Explain", "--explain かのう",
        "가노\n  か\t가\t語頭なので平音\n  の\t노\t表のとおり\n"
        "  う\t-\t長音は書かない（かな通りに書くと우）\n", 0 },
    ToolCase { "BadInputStopsWithTheMessage", "かのう 加納 かのう",
        "가노\n1文字目の「加」は仮名ではありません。名前はひらがなかカタカナで入力してください。\n", 1 },
    ToolCase { "NothingToWriteIsRefused", "かのう 'ー・ '",
        "가노\nハングルで書ける仮名がありません。名前はひらがなかカタカナで入力してください。\n", 1 },
    ToolCase { "EmptyTextIsRefused", "--variants ''",
        "ハングルで書ける仮名がありません。名前はひらがなかカタカナで入力してください。\n", 1 },
    ToolCase { "TextAfterDoubleDash", "-- --everyday",
        "1文字目の「-」は仮名ではありません。名前はひらがなかカタカナで入力してください。\n", 1 },
    ToolCase { "NoText", "--explain",
        "usage: kana-hangul [--everyday] [--variants] [--explain] [--] TEXT...\n", 2 }),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
