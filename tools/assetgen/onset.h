// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "pronounce/pronounce.h"

#include <string>
#include <vector>

namespace assetgen {

// How a recording starts: the noise before the voice (the burst and
// aspiration of 카, the hiss of 사) and the pitch the voice starts at.
struct Onset
{
    double noiseMs; // from the first sound to the first voiced frame's centre
    double startPitchHz; // median pitch over the first 50 ms of voicing
};

// Measures the onset of mono samples (-1 to 1) at `rate`: a frame is voiced
// when its normalised autocorrelation peaks above 0.6 at a period of 80 to
// 400 Hz; the first sound is the first sample above 1% of the peak.
// Example: 60 ms of noise, then a 150 Hz vowel -> about { 60, 150 }.
// Throws std::runtime_error when nothing in the samples is voiced.
Onset measureOnset(const std::vector<double>& samples, int rate);

// What the rest of a recording shows, frame by frame (25 ms frames every 5 ms,
// voiced as above but down to 1% of the loudest frame, so that the quiet
// voice bar of a closure counts).
struct Voicing
{
    // Runs of 25 ms or more without voice between the first and the last
    // voiced frame: a voiceless consonant inside a word (the closure of 야꾸's
    // ㄲ), where a voiced one (야구's ㄱ) leaves none: its release breaks the
    // voice for less.
    int unvoicedGaps;
    double longestGapMs;
    // The loudest 10 ms after the voice has ended (from 10 ms past the last
    // voiced frame), in dB below the loudest 10 ms of the recording: the
    // burst or hiss of a released final stop, or -120 for silence.
    double tailDb;
};

Voicing measureVoicing(const std::vector<double>& samples, int rate);

// What a recording's phonetic form predicts at the waveform.
enum class StartKind {
    Other, // a vowel, a glide, a sonorant or ㅎ
    Plain, // k t p tɕ: voiceless, a short breath before the voice
    Aspirated, // kʰ tʰ pʰ tɕʰ
    Tense, // k͈ t͈ p͈ t͈ɕ
    Sibilant, // sʰ ɕʰ
    TenseSibilant, // s͈ ɕ͈
};

struct Prediction
{
    StartKind start = StartKind::Other;
    pronounce::Tone tone = pronounce::Tone::Low;
    // A plain stop or affricate between voiced sounds (야구's ㄱ) or a
    // weakened ㅎ (좋아해요), and no voiceless sound anywhere inside: the
    // voice should run unbroken.
    bool voicedThroughout = false;
    bool finalStop = false; // ends in k̚ t̚ p̚
};

// The phrases of one recording, as the engine gives them.
Prediction predict(const std::vector<pronounce::PhoneticForm>& phrases);

struct Measurement
{
    Onset onset;
    Voicing voicing;
};

Measurement measure(const std::vector<double>& samples, int rate);

// What is wrong with one recording, in words; empty when it is as predicted.
// lowStartHz is the start pitch of 가, the low start every high one is set
// against: a high start is at least 1.25 times it, a low one less.
//   plain start: more than 15 ms of noise before the voice
//   aspirated: more than 60 ms; tense stop or affricate: less than 25 ms
//   voiced throughout: no unvoiced gap inside (see Voicing)
//   final stop: what follows the voice at least 30 dB below the loudest
std::vector<std::string> faults(
    const Prediction& prediction, const Measurement& measurement, double lowStartHz);

// The acoustic check of a set of recordings, each against its text's
// phonetic form from the engine.
struct RecordingToCheck
{
    std::string file; // a mono 16-bit WAV file
    std::string text; // UTF-8 Hangul it was recorded from
};

struct CheckedRecording
{
    RecordingToCheck recording;
    std::string said;
    std::string ipa; // the phonetic form, phrases separated by spaces
    Measurement measurement {};
    std::vector<std::string> faults;
};

struct SoundCheck
{
    double lowStartHz = 0; // 가's start pitch
    std::vector<CheckedRecording> recordings;
    // Between recordings: an aspirated start no longer than the plain one of
    // its triple (or 싸 than 사), two recordings of different phonetic forms
    // with the same bytes.
    std::vector<std::string> faults;

    bool passed() const;
};

// Checks every recording; one of them must be of 가, the low start the
// others' pitch is set against. Throws std::runtime_error without it.
SoundCheck checkRecordings(const std::vector<RecordingToCheck>& recordings);

// The results for the syllables of the triples (가 카 까, 다 타 따, 바 파 빠,
// 자 차 짜, 사 싸), of the finals (각 간 갇 갈 감 갑 강 and the other final
// stops) and of words with a stop inside (야구 beside 아까), one line each,
// then every fault.
std::string resultTable(const SoundCheck& check);

} // namespace assetgen
