// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include "pronounce/pronounce.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The engine's working form, shared by the said form and the phonetic form.
namespace pronounce::detail {

// Jamo indices as in hangul/syllable.h.
namespace initial {
enum : int { G, GG, N, D, DD, R, M, B, BB, S, SS, Null, J, JJ, CH, K, T, P, H };
}
namespace vowel {
enum : int { A, AE, YA, YAE, EO, E, YEO, YE, O, WA, WAE, OE, YO, U, WO, WE, WI, YU, EU, UI, I };
}
namespace final {
enum : int {
    None,
    G,
    GG,
    GS,
    N,
    NJ,
    NH,
    D,
    L,
    LG,
    LM,
    LB,
    LS,
    LT,
    LP,
    LH,
    M,
    B,
    BS,
    S,
    SS,
    NG,
    J,
    CH,
    K,
    T,
    P,
    H
};
}

struct Syllable
{
    int initial = 0;
    int vowel = 0;
    int final = 0;
    int spelled = 0; // the initial as spelled, before any rule
    bool wordStart = false;
    bool particle = false; // the particle 의
};

// What lies between a syllable and the next.
enum Join : std::uint8_t {
    SameWord = 0,
    NewWord = 1, // a space or other text: no rule reaches across
    Break = 2, // |: the final is neutralised before it moves on
    InsertN = 4, // +: ㄴ inserted before i or y
    Tense = 8, // *: the next plain consonant is tense
    KeepN = 16, // !: ㄴ+ㄹ said ㄴ+ㄴ
};

enum class Variant {
    Seoul, // the form Seoul speakers use
    Allowed, // the other standard form: ㅢ and ㅖ kept, the lexicon's "also"
    Homograph, // the other word spelled alike, where the lexicon knows one
};

struct Text
{
    std::vector<Syllable> syllables;
    std::vector<std::uint8_t> joins; // joins[k] lies between syllables k and k+1
    std::vector<std::string> before; // text before syllable k; before[size] trails
    std::vector<std::size_t> offsets; // byte where syllable k was read, as written
    bool usedLexiconAlso = false; // the variant found a form of its own
};

// Parses UTF-8 text; throws NotHangul for invalid UTF-8.
Text parse(std::string_view utf8);

// Applies the rules of the variant in place; steps, when given, receive each change.
void applyRules(Text& text, Variant variant, std::vector<RuleStep>* steps);

std::string render(const Text& text);

} // namespace pronounce::detail
