// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Runs stroke-judge as a research script does: JSON lines in, one line out
// for each, a line it cannot read answered with an error and the rest judged.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using nlohmann::json;

// The tool's output lines for `input`, through a file so that no pipe fills.
std::vector<std::string> judged(const std::string& input)
{
    char name[] = "/tmp/stroke-judge-XXXXXX";
    const int fd = ::mkstemp(name);
    EXPECT_GE(fd, 0);
    ::close(fd);
    std::ofstream(name) << input;
    std::FILE* pipe = ::popen((std::string(STROKE_JUDGE_TOOL) + " < " + name).c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0);
    std::remove(name);
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(StrokeJudgeTool, WritesTheVerdictsOfEachLine)
{
    const std::vector<std::string> out = judged(
        // ㅡ drawn from its end; ㅏ's bar drawn before its post.
        R"({"text": "ㅡ", "strokes": [[[0.9, 0.5], [0.1, 0.5]]]})"
        "\n"
        R"({"text": "ㅏ", "strokes": [[[0.434, 0.476], [0.596, 0.476]]]})"
        "\n");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(json::parse(out[0]),
        json::parse(R"({"text": "ㅡ", "verdicts": [{"accepted": false, "reason": "direction"}]})"));
    EXPECT_EQ(json::parse(out[1]),
        json::parse(R"({"text": "ㅏ", "verdicts": [{"accepted": false, "reason": "order",
            "matches": 2}]})"));
}

// Each bad line gets an error of its own; the good line after them is judged.
TEST(StrokeJudgeTool, AnswersALineItCannotReadWithAnErrorAndGoesOn)
{
    const std::vector<std::string> bad = {
        R"({"text": "가", "strokes": [[[0.1, 0.1)", // cut short
        R"([1, 2, 3])",
        R"({"strokes": []})",
        R"({"text": "A", "strokes": []})",
        R"({"text": "가나", "strokes": []})",
        R"({"text": "가", "strokes": [[[0.1, "x"]]]})",
        R"({"text": "ㅡ", "strokes": [[[0, 0], [1, 0]], [[0, 0], [1, 0]]]})", // one stroke too many
        R"({"text": "ㅡ", "level": 3, "strokes": []})",
        R"({"text": "ㅡ", "strictness": "hard", "strokes": []})",
    };
    std::string input;
    for (const std::string& line : bad)
        input += line + "\n";
    input += "\n"
             R"({"text": "ㅡ", "strokes": [[[0.1, 0.5], [0.9, 0.5]]]})"
             "\n";
    const std::vector<std::string> out = judged(input);
    ASSERT_EQ(out.size(), bad.size() + 1);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        const json answer = json::parse(out[i]);
        EXPECT_TRUE(answer.contains("error") && answer["error"].is_string()) << bad[i];
        EXPECT_FALSE(answer.contains("verdicts")) << bad[i];
    }
    EXPECT_EQ(json::parse(out.back())["verdicts"], json::parse(R"([{"accepted": true}])"));
}

// The committed writings, made by the research script with the seed each
// line names: the good ones accepted throughout, each negative refused for
// what it is with every stroke before it accepted.
TEST(StrokeJudgeTool, JudgesTheCommittedWritings)
{
    std::ifstream file(STROKE_FIXTURES "/writings.jsonl");
    ASSERT_TRUE(file);
    std::string input;
    std::vector<std::string> made;
    for (std::string line; std::getline(file, line);) {
        input += line + "\n";
        made.push_back(json::parse(line)["made"].get<std::string>());
    }
    const std::vector<std::string> out = judged(input);
    ASSERT_EQ(out.size(), made.size());
    const std::vector<std::pair<std::string, json>> wanted {
        { ", good", json { { "accepted", true } } },
        { ", reversed", json { { "accepted", false }, { "reason", "direction" } } },
        { ", next", json { { "accepted", false }, { "reason", "order" } } },
        { ", backAndForth", json { { "accepted", false }, { "reason", "shape" } } },
        { ", zAlong", json { { "accepted", false }, { "reason", "shape" } } },
    };
    for (std::size_t i = 0; i < out.size(); ++i) {
        const json verdicts = json::parse(out[i])["verdicts"];
        ASSERT_FALSE(verdicts.empty()) << made[i];
        for (std::size_t k = 0; k + 1 < verdicts.size(); ++k)
            EXPECT_EQ(verdicts[k], json({ { "accepted", true } }))
                << made[i] << ", stroke " << k + 1;
        bool known = false;
        for (auto [kind, last] : wanted)
            if (made[i].ends_with(kind) || made[i].find(kind + " as stroke") != std::string::npos) {
                known = true;
                // The next stroke drawn instead is named by its number.
                if (kind == ", next")
                    last["matches"] = verdicts.size() + 1;
                EXPECT_EQ(verdicts.back(), last) << made[i];
            }
        EXPECT_TRUE(known) << made[i];
    }
}

} // namespace
