// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// How Korean text is said: the standard pronunciation rules (the said form, in
// Hangul) and how a Seoul speaker realises that form (the phonetic form, which
// the voice synthesises). Plain C++, no Qt.
namespace pronounce {

// Thrown for input that holds no Hangul syllable, or is not valid UTF-8.
class NotHangul : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

// One rule applied, as `korean-voice explain` prints it: "鼻音化: ㄱ+ㅁ→ㅇ+ㅁ".
struct RuleStep
{
    // Its Japanese name: "鼻音化", "連音化", "濃音化" ...; "辞書" where the word's
    // make-up comes from the lexicon, with the reason as the detail.
    std::string rule;
    std::string detail; // what changed, in jamo: "ㄱ+ㅁ→ㅇ+ㅁ"
    std::string result; // the whole text after this step, in Hangul
};

struct Pronunciation
{
    std::string said; // the said form Seoul speakers use: 맛있어요 → 마시써요
    std::vector<std::string> alsoAllowed; // other standard forms: 마디써요
    // The said form of another word spelled alike, where the lexicon knows one:
    // 신고 is 申告 [신고] unless it is the verb 신다's 신고 [신꼬].
    std::vector<std::string> homographs;
    std::vector<RuleStep> steps; // in the order they were applied
};

// The said form of text (UTF-8). Words are what spaces separate; anything that
// is not a precomposed Hangul syllable (Latin, digits, kana, punctuation) is
// kept as it is and ends a word. Rules act within a word only, except that the
// adnominal -(으)ㄹ and the bound noun after it are said as one word, as the
// standard writes them: 할 것을 → 할꺼슬. Throws NotHangul only for invalid UTF-8.
Pronunciation pronounce(std::string_view text);

// pronounce(text).said.
std::string saidForm(std::string_view text);

// One word of a text and its said form, for showing them side by side: the
// bytes [begin, end) of the text it was read from. The said form has one
// syllable for each written syllable, in order (국물 → 궁물: 국 is said 궁), so
// syllables can be paired. The adnominal -(으)ㄹ and its bound noun are one
// word spanning the space between them.
struct SaidWord
{
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string said;
};

// The said form word by word, in order; text outside words (spaces,
// punctuation, Latin) belongs to none. Throws NotHangul only for invalid UTF-8.
std::vector<SaidWord> saidWords(std::string_view text);

// The tone a phrase starts on in Seoul speech: high after an aspirated or
// tense consonant, ㅅ, ㅆ or ㅎ; low after the other plain consonants,
// sonorants and vowels.
enum class Tone { Low, High };

// One sound, as IPA. The inventory the voice knows:
//   plain stops and affricate, voiceless at a phrase's start and voiced
//   between voiced sounds: k ɡ t d p b tɕ dʑ
//   ㅅ: sʰ (ɕʰ before i and y-glides); ㅆ: s͈ (ɕ͈)
//   aspirated: kʰ tʰ pʰ tɕʰ; tense: k͈ t͈ p͈ t͈ɕ
//   finals, unreleased: k̚ t̚ p̚
//   ㅎ: h at a phrase's start or after a voiceless sound, ɦ between voiced ones
//   m n ŋ; ㄹ: ɾ at a syllable's start between vowels, l as a final and in ㄹㄹ
//   vowels a ʌ o u ɯ i e (ㅐ and ㅔ alike, as Seoul speech merges them),
//   ø only where alsoAllowed keeps it; glides j w ɰ before a vowel
struct Phone
{
    std::string ipa;
    bool syllableStart = false; // the first phone of its syllable
};

// A phrase as it is said: the phones of one word (or of words said together).
struct PhoneticForm
{
    std::string said; // the said form, in Hangul
    Tone tone = Tone::Low;
    std::vector<Phone> phones;
};

// The phonetic form of each word of text, in order. Throws NotHangul when
// text holds no Hangul syllable or is not valid UTF-8.
std::vector<PhoneticForm> phoneticForms(std::string_view text);

// The phones as one IPA string, syllables separated by '.': 야구 → "ja.ɡu".
std::string ipa(const PhoneticForm& form);

} // namespace pronounce
