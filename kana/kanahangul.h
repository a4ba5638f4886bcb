// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kana {

// Input that cannot be written in Hangul. what() is the learner's message in
// UTF-8, naming the character (and where it is) and saying what to type.
class InputError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What decided the Hangul of a breakdown row; ruleText() is its wording.
enum class Rule {
    Table, // "表のとおり"
    WordStartPlain, // か行, た ち て と, きゃ行, ちゃ行 at a word start: ㄱ ㄷ ㅈ
    MiddleAspirated, // the same kana elsewhere: ㅋ ㅌ ㅊ
    TsuAlwaysSsu, // つ is 쓰 everywhere
    SmallKe, // ヶ reads が
    Sokuon, // っ: final ㅅ on the syllable before
    Hatsuon, // ん: final ㄴ on the syllable before
    LongVowel, // the second vowel of ああ いい うう ええ おお おう is not written
    EiKept, // the い of えい is written
    LongMark, // ー is not written
    Boundary, // "・": no long vowel is merged across it
    AfterBoundary, // a vowel that would be long but follows "・"
    Iteration, // ゝ ゞ ヽ ヾ repeat the kana before
    Extension, // a small-vowel spelling outside the official table
};

std::string_view ruleText(Rule rule);

// One row of the breakdown: a kana (or kana with its small kana, or a mark)
// as typed, the Hangul it gives, and why.
struct Row
{
    std::string kana; // "きゅ", "ゞ", "ー", "・"
    std::string hangul; // "규"; "ㅅ" for っ, "ㄴ" for ん; empty where nothing is written
    std::string everyday; // where a long vowel is dropped: what the everyday form writes ("오")
    std::vector<Rule> rules; // never empty
};

// The rules of a row in one line, with the everyday form's choice where it
// differs: "長音は書かない（よく見る形では오）".
std::string explanation(const Row& row);

struct Result
{
    std::string official; // "가노"; words separated by one blank
    std::string everyday; // "가노오": long vowels kept; equal to official when none was dropped
    std::vector<Row> rows;
    std::string officialJamo; // official in the program's jamo code, for DrawHangulText
    std::string everydayJamo;

    bool hasEveryday() const { return everyday != official; }
};

// Kana (UTF-8) to Hangul under the loanword orthography's rules for
// Japanese. Hiragana, katakana (half-width too), "ー", the iteration marks
// ゝゞヽヾ and the boundary mark "・" are read; ASCII and full-width spaces
// separate words, and each word starts with the word-start forms. Examples:
//   "かのう"        -> 가노 (everyday 가노오)
//   "たなか たろう" -> 다나카 다로;  "たなかたろう" -> 다나카타로
//   "いの・うえ"    -> 이노우에 ("・" stops the long vowel, starts no word)
// Empty input (or only spaces) gives an empty result. Throws InputError for a
// character that is no kana, for kana that no rule writes ("ぁ" alone), and for
// っ or ん with no syllable before them to take the final.
Result convert(std::string_view utf8);

} // namespace kana
