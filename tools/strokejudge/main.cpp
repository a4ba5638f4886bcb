// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// stroke-judge: the writing practice's judge over many writings at once,
// without the window. Reads JSON lines on standard input,
//   {"text": "가", "strokes": [[[x, y], ...], ...]}
// points in the cell's unit square (x right, y down), strokes in the order
// drawn, optionally "level" (1: the model shown, 2: nothing shown, the
// default) and "strictness" ("gentle", "normal", "strict"). Writes a line
// for each, judging drawn stroke i against expected stroke i as the window
// would once the earlier ones were accepted:
//   {"text": "가", "verdicts": [{"accepted": true},
//       {"accepted": false, "reason": "direction"},
//       {"accepted": false, "reason": "order", "matches": 3}]}
// ("matches": the later stroke drawn, counted from 1 as the window says it).
// A line it cannot read gets {"error": "..."} and the tool goes on.
//
// `stroke-judge --strokes 가ㅃ` writes instead the expected strokes of each
// character, {"text": "가", "strokes": [...]}, for scripts that make writings.
#include "hangul/utf8.h"
#include "strokes/matcher.h"
#include "strokes/syllable.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using nlohmann::json;

strokes::Strictness strictnessNamed(const std::string& name)
{
    if (name == "gentle")
        return strokes::Strictness::Gentle;
    if (name == "strict")
        return strokes::Strictness::Strict;
    if (name == "normal")
        return strokes::Strictness::Normal;
    throw std::invalid_argument("strictness is one of gentle, normal, strict");
}

json judged(const std::string& line)
{
    const json in = json::parse(line);
    if (!in.is_object())
        throw std::invalid_argument("a line is an object with text and strokes");
    const std::string text = in.at("text").get<std::string>();
    std::size_t at = 0;
    const std::optional<char32_t> c = hangul::nextUtf8(text, at);
    if (!c || at != text.size())
        throw std::invalid_argument("text is one Hangul syllable or letter");
    const std::vector<strokes::Stroke> expected = strokes::cellStrokes(*c);

    strokes::JudgeOptions options;
    options.tolerances = strokes::tolerancesFor(strictnessNamed(in.value("strictness", "normal")));
    const int level = in.value("level", 2);
    if (level != 1 && level != 2)
        throw std::invalid_argument("level is 1 or 2");
    options.anchor = level == 1 ? 1.0 : 0.05;

    std::vector<strokes::Stroke> drawn;
    for (const json& stroke : in.at("strokes")) {
        strokes::Stroke points;
        for (const json& p : stroke) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                throw std::invalid_argument("a point is [x, y]");
            points.push_back({ p[0].get<double>(), p[1].get<double>() });
        }
        drawn.push_back(std::move(points));
    }
    if (drawn.size() > expected.size())
        throw std::invalid_argument(std::to_string(drawn.size()) + " strokes drawn, " + text
            + " has " + std::to_string(expected.size()));

    json verdicts = json::array();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const strokes::Judgement j
            = strokes::judgeStroke(drawn[i], expected, i, std::span(drawn).first(i), options);
        json v { { "accepted", j.verdict == strokes::Verdict::Accepted } };
        if (j.verdict != strokes::Verdict::Accepted)
            v["reason"] = std::string(strokes::verdictName(j.verdict));
        if (j.verdict == strokes::Verdict::OutOfOrder)
            v["matches"] = j.stroke + 1;
        verdicts.push_back(std::move(v));
    }
    return { { "text", text }, { "verdicts", std::move(verdicts) } };
}

json expectedStrokes(char32_t c)
{
    json strokes = json::array();
    for (const strokes::Stroke& s : strokes::cellStrokes(c)) {
        json points = json::array();
        for (const strokes::Point& p : s)
            points.push_back({ p.x, p.y });
        strokes.push_back(std::move(points));
    }
    std::string text;
    hangul::appendUtf8(text, c);
    return { { "text", text }, { "strokes", std::move(strokes) } };
}

} // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    if (argc == 3 && std::string_view(argv[1]) == "--strokes") {
        const std::string_view text = argv[2];
        for (std::size_t at = 0; at < text.size();) {
            const std::optional<char32_t> c = hangul::nextUtf8(text, at);
            if (!c) {
                std::cerr << "stroke-judge: the text is not UTF-8\n";
                return 2;
            }
            try {
                std::cout << expectedStrokes(*c).dump() << '\n';
            } catch (const std::invalid_argument& error) {
                std::cerr << "stroke-judge: " << error.what() << '\n';
                return 2;
            }
        }
        return 0;
    }
    if (argc != 1) {
        std::cerr << "usage: stroke-judge [--strokes TEXT] < writings.jsonl\n";
        return 2;
    }
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        json out;
        try {
            out = judged(line);
        } catch (const std::exception& error) {
            out = { { "error", error.what() } };
        }
        std::cout << out.dump() << '\n' << std::flush;
    }
}
