// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <array>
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
    AfterLongVowel, // a vowel after a long vowel starts a syllable: おおうち 오우치
    Boundary, // "・": no long vowel is merged across it
    AfterBoundary, // a vowel that would be long but follows "・"
    Iteration, // ゝ ヽ repeat the kana before
    IterationVoiced, // ゞ ヾ repeat it voiced
    Extension, // a small-vowel spelling outside the official table
};

std::string_view ruleText(Rule rule);

// A habit of everyday spelling. Each spelling a learner meets besides the
// official one differs from it in one habit; habitText() names it.
enum class Habit {
    KanaLength, // long vowels as the kana are: おう 오우, others doubled (사토우 오오노 유우키)
    AspiratedStart, // a word's first consonant aspirated: 토쿄, 카노
    TsuCheu, // つ as 츠: 마츠모토
};

inline constexpr std::array<Habit, 3> Habits { Habit::KanaLength, Habit::AspiratedStart,
    Habit::TsuCheu };

std::string_view habitText(Habit habit);

// One row of the breakdown: a kana (or kana with its small kana, or a mark)
// as typed, the Hangul it gives, and why.
struct Row
{
    std::string kana; // "きゅ", "ゞ", "ー", "・"
    std::string hangul; // "규"; "ㅅ" for っ, "ㄴ" for ん; empty where nothing is written
    std::string asKana; // where a long vowel is dropped: what writing it as the kana gives ("우")
    std::vector<Rule> rules; // never empty
};

// The rules of a row in one line, with what the kana spelling writes where a
// long vowel is dropped: "長音は書かない（かな通りに書くと우）".
std::string explanation(const Row& row);

// A spelling that differs from the official one in one habit.
struct Variant
{
    Habit habit;
    std::string hangul; // "사토우"
};

struct Result
{
    std::string official; // "가노"; words separated by one blank
    std::vector<Variant> variants; // the habits that change the spelling, in the order of Habits
    std::vector<Row> rows;
    std::string officialJamo; // official in the program's jamo code, for DrawHangulText

    // The spelling under one habit: the official one where the habit changes nothing.
    const std::string& spelling(Habit habit) const;
};

// Kana (UTF-8) to Hangul under the loanword orthography's rules for
// Japanese. Hiragana, katakana (half-width too), "ー", the iteration marks
// ゝゞヽヾ and the boundary mark "・" are read; ASCII and full-width spaces
// separate words, and each word starts with the word-start forms. Examples:
//   "かのう"        -> 가노 (kana length 가노우, aspirated start 카노)
//   "たなか たろう" -> 다나카 다로;  "たなかたろう" -> 다나카타로
//   "いの・うえ"    -> 이노우에 ("・" stops the long vowel, starts no word)
//   "おおうち"      -> 오우치 (a long vowel is two beats; the third starts a syllable)
// Throws InputError for a character that is no kana, for kana that no rule
// writes ("ぁ" alone), for っ or ん with no syllable before them to take the
// final, and for input that writes nothing (empty, or only spaces, ー, "・").
Result convert(std::string_view utf8);

} // namespace kana
