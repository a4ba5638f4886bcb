// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "voice/phonemes.h"

#include "voice/voice.h"

#include <string_view>

namespace voice {

namespace {

struct UnitRow
{
    std::string_view mnemonic; // espeak's Korean table, or the base table it inherits
    bool unreleased = false;
    double gain = 1.0;
    int maxMs = 0;
    int minMs = 0;
    bool voicedClosure = false;
    bool breathyNext = false; // no phoneme of its own: the next one starts breathy
};

struct PhoneRow
{
    std::string_view ipa;
    UnitRow unit;
    UnitRow then {}; // a second phoneme, where one of espeak's is not enough
};

// espeak's Korean table is small and imports the rest from its base table.
// What its phonemes do, and what the rows make of them (measured on the
// waveform, durations of the noise before the voice):
//   k t p tS;   a voiceless release with some breath (35-70 ms): the plain
//               consonants at a phrase's start, as Seoul speakers say them;
//   g d b dZ;   voiced through the closure, but with a long burst that breaks
//               the voice: cut to a few ms so 야구's ㄱ stays voiced;
//   kh ph       aspirated, but ph no longer than p: both lengthened to 90 ms;
//   k- (ㄲ)     has a buzz before its burst, so ㄲ is k with its breath cut;
//   t- p- tS;-  tense, but with up to 35 ms of breath before some vowels, and
//               tS;- with a 70 ms hiss: cut to 8 ms (20 ms for tS;-);
//   s s-        one sound: ㅅ is a shorter (70 ms), softer s with a breath
//               after it, ㅆ a longer (150 ms) and louder one;
//   h           a hiss: ㅎ between voiced sounds [ɦ] is breath on the vowel
//               after it instead, which keeps the voice going;
//   k t p final released, with a burst: the burst is cut (unreleased).
constexpr PhoneRow Phones[] = {
    { "k", { "k" } },
    { "ɡ", { "g", false, 1.0, 8, 0, true } },
    { "t", { "t" } },
    { "d", { "d", false, 1.0, 8, 0, true } },
    { "p", { "p" } },
    { "b", { "b", false, 1.0, 8, 0, true } },
    { "tɕ", { "tS;" } },
    { "dʑ", { "dZ;", false, 1.0, 8, 0, true } },
    { "kʰ", { "kh", false, 1.0, 0, 90 } },
    { "tʰ", { "th" } },
    { "pʰ", { "ph", false, 1.0, 0, 90 } },
    { "tɕʰ", { "tSh" } },
    { "k͈", { "k", false, 1.0, 8 } },
    { "t͈", { "t-", false, 1.0, 8 } },
    { "p͈", { "p-", false, 1.0, 8 } },
    { "t͈ɕ", { "tS;-", false, 1.0, 20 } },
    { "sʰ", { "s", false, 0.8, 70 }, { "h", false, 0.6, 30 } },
    { "ɕʰ", { "S;", false, 0.8, 70 }, { "h", false, 0.6, 30 } },
    { "s͈", { "s-", false, 1.4, 0, 150 } },
    { "ɕ͈", { "S;", false, 1.4, 0, 150 } },
    { "k̚", { "k", true } },
    { "t̚", { "t", true } },
    { "p̚", { "p", true } },
    { "h", { "h" } },
    { "ɦ", { "", false, 1.0, 0, 0, false, true } },
    { "m", { "m" } },
    { "n", { "n" } },
    { "ŋ", { "N" } },
    { "ɾ", { "*" } },
    { "l", { "l" } },
    { "a", { "a" } },
    { "ʌ", { "@" } },
    { "o", { "o" } },
    { "u", { "u" } },
    { "ɯ", { "u-" } },
    { "i", { "i" } },
    { "e", { "e" } },
    { "ø", { "e" } },
    { "j", { "j" } },
    { "w", { "w" } },
    { "ɰ", { "u-" } },
};

const PhoneRow* findPhone(std::string_view ipa)
{
    for (const PhoneRow& row : Phones)
        if (row.ipa == ipa)
            return &row;
    return nullptr;
}

bool isVowel(std::string_view mnemonic)
{
    return mnemonic == "a" || mnemonic == "@" || mnemonic == "o" || mnemonic == "u"
        || mnemonic == "u-" || mnemonic == "i" || mnemonic == "e";
}

} // namespace

SynthesisInput synthesisInput(const pronounce::PhoneticForm& form)
{
    SynthesisInput in;
    // About 95 Hz for a low start and 145 Hz for a high one: the ratio of
    // Seoul speakers' starts. A narrow range keeps a low phrase's fall above
    // the creak espeak makes under 80 Hz.
    in.pitch = form.tone == pronounce::Tone::High ? 90 : 50;
    in.range = 20;
    bool breathy = false;
    for (const pronounce::Phone& phone : form.phones) {
        const PhoneRow* row = findPhone(phone.ipa);
        if (!row)
            throw Unavailable("音声合成が知らない発音記号です: " + phone.ipa);
        if (phone.syllableStart)
            ++in.syllables;
        for (const UnitRow& u : { row->unit, row->then })
            if (!u.mnemonic.empty()) {
                in.units.push_back({ std::string(u.mnemonic), u.unreleased, u.gain, u.voicedClosure,
                    u.maxMs, u.minMs, breathy });
                breathy = false;
            }
        breathy = breathy || row->unit.breathyNext;
    }
    // The first vowel carries espeak's stress, so the phrase starts on the
    // pitch the tone sets; '|' keeps neighbours apart ("k" "h" is not "kh").
    bool stressed = false;
    for (std::size_t i = 0; i < in.units.size(); ++i) {
        const std::string& m = in.units[i].mnemonic;
        if (i > 0)
            in.phonemes += '|';
        if (!stressed && isVowel(m)) {
            in.phonemes += '\'';
            stressed = true;
        }
        in.phonemes += m;
    }
    return in;
}

} // namespace voice
