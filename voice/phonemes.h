// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include "pronounce/pronounce.h"

#include <string>
#include <vector>

// How a phonetic form is put to espeak-ng: its phoneme mnemonics and the
// waveform work each needs after synthesis. Inside the voice library and its
// tests only.
namespace voice {

enum class Speed;

struct Unit
{
    std::string mnemonic; // as espeak names it in its phoneme events: "k", "tS;", "a"
    bool unreleased = false; // a held final stop: closure kept, burst cut
    double gain = 1.0; // of the span espeak gives it
    // A voiced stop between vowels: its burst (found as the first sharp jump
    // past the voice bar of the closure) is lowered, so that the voice runs
    // on through it.
    bool voicedClosure = false;
    // The noise of the span (from its burst on) is shortened from its middle
    // to maxMs, or lengthened by repeating its middle to minMs, when set.
    int maxMs = 0;
    int minMs = 0;
    // Breath mixed into the start of the span: ㅎ between voiced sounds,
    // said as breathy voice on the vowel after it rather than as a hiss.
    bool breathyStart = false;
};

struct SynthesisInput
{
    std::string phonemes; // the text inside [[ ]]
    std::vector<Unit> units;
    std::size_t syllables = 0;
    int pitch = 50; // espeak's base pitch, 0 to 100
    int range = 50;
};

// Throws Unavailable for a phone outside pronounce.h's inventory.
SynthesisInput synthesisInput(const pronounce::PhoneticForm& form);

// espeak's waveform of input at SampleRate (-1 to 1), shaped but not trimmed
// or levelled.
std::vector<double> sayPhonemes(const SynthesisInput& input, Speed speed);

} // namespace voice
