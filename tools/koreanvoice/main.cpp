// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
//
// korean-voice: how the program says Korean, for checking from outside.
//   korean-voice said 국물 맛있어요   -> 궁물 / 마시써요, one line each
//   korean-voice explain 국물        -> 국물, then one line per rule applied:
//                                       "  鼻音化: ㄱ+ㅁ→ㅇ+ㅁ → 궁물"
//   korean-voice record --out 야구.wav 야구
//                                    -> the recording the program itself makes
// Text that is not Hangul (or not valid UTF-8) prints a message on standard
// error and exits 1; a wrong command line exits 2.
#include "hangul/syllable.h"
#include "hangul/utf8.h"
#include "pronounce/pronounce.h"
#include "voice/voice.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr const char* Usage = "usage: korean-voice said WORD...\n"
                              "       korean-voice explain WORD\n"
                              "       korean-voice record --out FILE.wav WORD\n";

void print(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
}

// A word the program can say holds at least one Hangul syllable; invalid
// UTF-8 throws NotHangul with the byte's position.
bool hasHangul(std::string_view text)
{
    pronounce::saidForm(text);
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (hangul::isSyllable(hangul::nextUtf8(text, pos).value_or(0)))
            return true;
    }
    return false;
}

int refuse(std::string_view word)
{
    std::fflush(stdout);
    std::fprintf(stderr, "korean-voice: ハングルではありません: %.*s\n",
        static_cast<int>(word.size()), word.data());
    return 1;
}

int said(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs(Usage, stderr);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        if (!hasHangul(argv[i]))
            return refuse(argv[i]);
        print(pronounce::saidForm(argv[i]));
    }
    return 0;
}

int explain(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs(Usage, stderr);
        return 2;
    }
    if (!hasHangul(argv[2]))
        return refuse(argv[2]);
    const pronounce::Pronunciation p = pronounce::pronounce(argv[2]);
    print(std::string(argv[2]) + " → " + p.said);
    for (const pronounce::RuleStep& step : p.steps)
        print("  " + step.rule + ": " + step.detail + " → " + step.result);
    if (p.steps.empty())
        print("  （書いた通りに発音します）");
    for (const std::string& other : p.alsoAllowed)
        print("  ［" + other + "］とも発音できます");
    for (const std::string& other : p.homographs)
        print("  同じつづりの別の語は［" + other + "］");
    return 0;
}

int record(int argc, char** argv)
{
    if (argc != 5 || std::string_view(argv[2]) != "--out") {
        std::fputs(Usage, stderr);
        return 2;
    }
    if (!hasHangul(argv[4]))
        return refuse(argv[4]);
    voice::writeWav(argv[3], voice::say(argv[4]));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view command = argc > 1 ? argv[1] : "";
    try {
        if (command == "said")
            return said(argc, argv);
        if (command == "explain")
            return explain(argc, argv);
        if (command == "record")
            return record(argc, argv);
    } catch (const pronounce::NotHangul& error) {
        std::fflush(stdout);
        std::fprintf(stderr, "korean-voice: %s\n", error.what());
        return 1;
    } catch (const std::runtime_error& error) {
        // The voice unavailable, or the file not written.
        std::fflush(stdout);
        std::fprintf(stderr, "korean-voice: %s\n", error.what());
        return 1;
    }
    if (command == "--help" || command == "-h") {
        std::fputs(Usage, stdout);
        return 0;
    }
    std::fputs(Usage, stderr);
    return 2;
}
