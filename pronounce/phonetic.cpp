// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "hangul/syllable.h"
#include "hangul/utf8.h"
#include "pronounce/pronounce.h"
#include "pronounce/rules.h"

namespace pronounce {

namespace {

namespace I = detail::initial;
namespace V = detail::vowel;
namespace F = detail::final;
using detail::Syllable;

// Each vowel as its glide (may be empty) and its vowel; ㅐ and ㅔ both e, as
// Seoul speech merges them, and ㅚ [we].
struct VowelPhones
{
    const char* glide;
    const char* vowel;
};
// Indexed by the vowel's number in Unicode syllable order, so the rows must not move: entry 9, ㅘ,
// is w + a, and entry 11, ㅚ, is w + e.
constexpr VowelPhones Vowels[21] = { { "", "a" }, { "", "e" }, { "j", "a" }, { "j", "e" },
    { "", "ʌ" }, { "", "e" }, { "j", "ʌ" }, { "j", "e" }, { "", "o" }, { "w", "a" }, { "w", "e" },
    { "w", "e" }, { "j", "o" }, { "", "u" }, { "w", "ʌ" }, { "w", "e" }, { "w", "i" }, { "j", "u" },
    { "", "ɯ" }, { "ɰ", "i" }, { "", "i" } };

// The vowels before which ㅅ and ㅆ are said palatal; ㅟ is not among them.
bool palatalVowel(int v)
{
    return v == V::I || v == V::YA || v == V::YAE || v == V::YEO || v == V::YE || v == V::YO
        || v == V::YU;
}

// A final after which the next sound is between voiced sounds.
bool sonorantFinal(int f)
{
    // Zero means no final, so the syllable before ends in its vowel, which is voiced too.
    return f == 0 || f == F::N || f == F::M || f == F::NG || f == F::L;
}

// The plain stops and ㅈ are voiced only between voiced sounds, which the caller works out from the
// syllable before. The silent ㅇ reaches the default and gives an empty string, which formOf drops.
std::string initialPhone(int initial, int vowel, bool voicedBefore, bool lateralBefore)
{
    switch (initial) {
    case I::G:
        return voicedBefore ? "ɡ" : "k";
    case I::D:
        return voicedBefore ? "d" : "t";
    case I::B:
        return voicedBefore ? "b" : "p";
    case I::J:
        return voicedBefore ? "dʑ" : "tɕ";
    case I::GG:
        return "k͈";
    case I::DD:
        return "t͈";
    case I::BB:
        return "p͈";
    case I::JJ:
        return "t͈ɕ";
    case I::K:
        return "kʰ";
    case I::T:
        return "tʰ";
    case I::P:
        return "pʰ";
    case I::CH:
        return "tɕʰ";
    case I::S:
        return palatalVowel(vowel) ? "ɕʰ" : "sʰ";
    case I::SS:
        return palatalVowel(vowel) ? "ɕ͈" : "s͈";
    case I::H:
        return voicedBefore ? "ɦ" : "h";
    case I::N:
        return "n";
    case I::M:
        return "m";
    case I::R:
        // After a final ㄹ both halves are lateral, so 달라 has l at the end of one syllable and at
        // the start of the next.
        return lateralBefore ? "l" : "ɾ";
    default:
        return "";
    }
}

// Covers just the seven finals that the rules leave; no final gives an empty string.
const char* finalPhone(int f)
{
    switch (f) {
    case F::G:
        return "k̚";
    case F::D:
        return "t̚";
    case F::B:
        return "p̚";
    case F::N:
        return "n";
    case F::M:
        return "m";
    case F::NG:
        return "ŋ";
    case F::L:
        return "l";
    default:
        return "";
    }
}

bool startsHigh(int initial)
{
    switch (initial) {
    case I::K:
    case I::T:
    case I::P:
    case I::CH:
    case I::GG:
    case I::DD:
    case I::BB:
    case I::JJ:
    case I::SS:
    case I::S:
    case I::H:
        return true;
    default:
        return false;
    }
}

// Takes the half-open range [begin, end), which must not be empty because the first syllable is
// read before the loop.
PhoneticForm formOf(const std::vector<Syllable>& syllables, std::size_t begin, std::size_t end)
{
    PhoneticForm form;
    // The tone follows the said initial, after the rules have run, not the spelled one.
    form.tone = startsHigh(syllables[begin].initial) ? Tone::High : Tone::Low;
    for (std::size_t k = begin; k < end; ++k) {
        const Syllable& s = syllables[k];
        hangul::appendUtf8(form.said, hangul::syllableOf({ s.initial, s.vowel, s.final }));
        // The first syllable has no neighbour here, so a plain initial there is voiceless: 감기
        // gives kam.ɡi, with k first and ɡ after ㅁ.
        const bool voicedBefore = k > begin && sonorantFinal(syllables[k - 1].final);
        const bool lateralBefore = k > begin && syllables[k - 1].final == F::L;
        // Marks the first phone that is really added. In 아 the initial and glide are empty, so the
        // vowel carries the syllable start.
        bool first = true;
        const auto add = [&](std::string ipa) {
            if (ipa.empty())
                return;
            form.phones.push_back({ std::move(ipa), first });
            first = false;
        };
        add(initialPhone(s.initial, s.vowel, voicedBefore, lateralBefore));
        add(Vowels[s.vowel].glide);
        add(Vowels[s.vowel].vowel);
        add(finalPhone(s.final));
    }
    return form;
}

} // namespace

std::vector<PhoneticForm> phoneticForms(std::string_view text)
{
    detail::Text t = detail::parse(text);
    if (t.syllables.empty())
        throw NotHangul("ハングルの音節がありません");
    detail::applyRules(t, detail::Variant::Seoul, nullptr);
    std::vector<PhoneticForm> forms;
    std::size_t begin = 0;
    for (std::size_t k = 0; k < t.syllables.size(); ++k) {
        // The last syllable's join keeps the NewWord that parse gave it, so the last word is
        // closed here as well.
        if (t.joins[k] & detail::NewWord) {
            forms.push_back(formOf(t.syllables, begin, k + 1));
            begin = k + 1;
        }
    }
    return forms;
}

std::string ipa(const PhoneticForm& form)
{
    std::string out;
    for (const Phone& phone : form.phones) {
        // The dot goes between syllables, never before the first.
        if (phone.syllableStart && !out.empty())
            out += '.';
        out += phone.ipa;
    }
    return out;
}

} // namespace pronounce
