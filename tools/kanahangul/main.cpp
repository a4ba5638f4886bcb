// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// kana-hangul: Japanese names in kana to Hangul, for checking the converter
// from outside.
//   kana-hangul かのう 'たなか たろう'   -> 가노 / 다나카 다로, one line each
//   kana-hangul --everyday かのう       -> 가노우 (long vowels as the kana are)
//   kana-hangul --variants かのう       -> the official line, then one line per
//                                          everyday spelling that differs from it:
//                                          "  長音をかな通りに書く\t가노우"
//   kana-hangul --explain かのう        -> the official line, then one row per kana
// Bad input, and input with nothing to write ("ー"), prints the message on
// standard error and exits 1.
#include "kana/kanahangul.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* Usage
    = "usage: kana-hangul [--everyday] [--variants] [--explain] [--] TEXT...\n";

void print(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
}

} // namespace

int main(int argc, char** argv)
{
    bool everyday = false;
    bool variants = false;
    bool explain = false;
    std::vector<std::string_view> texts;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && arg == "--everyday") {
            everyday = true;
        } else if (options && arg == "--variants") {
            variants = true;
        } else if (options && arg == "--explain") {
            explain = true;
        } else if (options && (arg == "--help" || arg == "-h")) {
            std::fputs(Usage, stdout);
            return 0;
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "kana-hangul: unknown option %s\n%s", argv[i], Usage);
            return 2;
        } else {
            texts.push_back(arg);
        }
    }
    if (texts.empty()) {
        std::fputs(Usage, stderr);
        return 2;
    }

    for (std::string_view text : texts) {
        kana::Result result;
        try {
            result = kana::convert(text);
        } catch (const kana::InputError& error) {
            std::fflush(stdout);
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        // --everyday is the first habit: long vowels written as the kana are.
        print(everyday ? result.spelling(kana::Habits.front()) : result.official);
        if (variants) {
            for (const kana::Variant& variant : result.variants)
                print("  " + std::string(kana::habitText(variant.habit)) + "\t" + variant.hangul);
        }
        if (explain) {
            for (const kana::Row& row : result.rows)
                print("  " + row.kana + "\t" + (row.hangul.empty() ? "-" : row.hangul) + "\t"
                    + kana::explanation(row));
        }
    }
    return 0;
}
