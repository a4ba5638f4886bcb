// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "voice/voice.h"

#include "voice/phonemes.h"

#include "platform/wavfile.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <numbers>
#include <random>

namespace voice {

namespace {

constexpr double SpeechRms = 0.14;
constexpr double PeakCeiling = 0.89; // -1 dBFS
constexpr double SilenceLevel = 0.005; // of full scale: where a recording is trimmed
constexpr int TailPadSamples = SampleRate * 30 / 1000;
constexpr int PhraseGapSamples = SampleRate * 120 / 1000;
constexpr std::size_t HeldFinalFade = SampleRate * 8 / 1000;
constexpr double BurstGain = 0.15;
constexpr std::size_t BreathLength = SampleRate * 50 / 1000;
constexpr double BreathLevel = 0.5;
// A held final before another consonant: its silence is kept to this, the
// next consonant's closure adds its own.
constexpr std::size_t HeldClosureMost = SampleRate * 50 / 1000;
constexpr double SoftenAboveHz = 1500;
constexpr double HissLeft = 0.15;

// What one synthesis collects: espeak hands samples and its phoneme events
// to a callback, which has no other way to reach the caller.
struct Collected
{
    std::vector<std::int16_t> samples;
    std::vector<int> phonemeStarts; // in samples, one per phoneme event
    std::vector<std::string> phonemeNames;
};

Collected* collecting = nullptr;

int collect(short* wav, int count, espeak_EVENT* events)
{
    if (!collecting)
        return 0;
    for (espeak_EVENT* e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e)
        if (e->type == espeakEVENT_PHONEME) {
            collecting->phonemeStarts.push_back(
                int(std::lround(e->audio_position * (SampleRate / 1000.0))));
            collecting->phonemeNames.emplace_back(
                e->id.string, strnlen(e->id.string, sizeof e->id.string));
        }
    if (wav && count > 0)
        collecting->samples.insert(collecting->samples.end(), wav, wav + count);
    return 0;
}

// espeak keeps one synthesiser per process: every call goes through this lock.
std::mutex& synthLock()
{
    static std::mutex m;
    return m;
}

void startSynthesiser()
{
    static bool started = false;
    if (started)
        return;
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr,
        espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_DONT_EXIT);
    if (rate != SampleRate)
        throw Unavailable("発音には espeak-ng のデータが必要です。パッケージ libespeak-ng1 "
                          "をインストールしてください。");
    if (espeak_SetVoiceByName("ko") != EE_OK)
        throw Unavailable("音声合成（espeak-ng）に韓国語の声がありません。");
    espeak_SetSynthCallback(collect);
    started = true;
}

// Speed in words per minute of espeak's scale; a syllable alone is said more
// slowly, so that its vowel can be heard.
int wordsPerMinute(Speed speed, std::size_t syllables)
{
    const int rate = syllables <= 1 ? 110 : 125;
    return speed == Speed::Slow ? rate * 3 / 4 : rate;
}

Collected synthesise(const SynthesisInput& input, Speed speed)
{
    startSynthesiser();
    espeak_SetParameter(espeakRATE, wordsPerMinute(speed, input.syllables), 0);
    espeak_SetParameter(espeakPITCH, input.pitch, 0);
    espeak_SetParameter(espeakRANGE, input.range, 0);
    Collected out;
    collecting = &out;
    const std::string text = "[[" + input.phonemes + "]]";
    const espeak_ERROR error = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
        espeakCHARS_UTF8 | espeakPHONEMES, nullptr, nullptr);
    espeak_Synchronize();
    collecting = nullptr;
    if (error != EE_OK || out.samples.empty())
        throw Unavailable("音声合成（espeak-ng）がこの発音を作れませんでした。");
    return out;
}

std::vector<double> toDouble(const std::vector<std::int16_t>& s)
{
    std::vector<double> d(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        d[i] = s[i] / 32768.0;
    return d;
}

void fade(std::vector<double>& s, std::size_t from, std::size_t to, bool out)
{
    const double n = double(std::max<std::size_t>(1, to - from));
    for (std::size_t i = from; i < to && i < s.size(); ++i) {
        const double x = double(i - from) / n;
        s[i] *= out ? 1 - x : x;
    }
}

// Maps each unit of the input to the span espeak gave it, from its phoneme
// event to the next unit's, by matching the events in order (espeak adds
// pauses of its own, which belong to the unit before them). A unit espeak did
// not report gets an empty span.
std::vector<std::pair<std::size_t, std::size_t>> unitSpans(
    const SynthesisInput& input, const Collected& c)
{
    std::vector<std::size_t> starts(input.units.size(), c.samples.size());
    std::vector<bool> found(input.units.size(), false);
    std::size_t e = 0;
    for (std::size_t u = 0; u < input.units.size(); ++u) {
        std::size_t k = e;
        while (k < c.phonemeNames.size() && c.phonemeNames[k] != input.units[u].mnemonic)
            ++k;
        if (k == c.phonemeNames.size())
            continue;
        starts[u] = std::min<std::size_t>(std::size_t(c.phonemeStarts[k]), c.samples.size());
        found[u] = true;
        e = k + 1;
    }
    std::vector<std::pair<std::size_t, std::size_t>> spans(input.units.size(), { 0, 0 });
    for (std::size_t u = 0; u < input.units.size(); ++u) {
        if (!found[u])
            continue;
        std::size_t end = c.samples.size();
        for (std::size_t v = u + 1; v < input.units.size(); ++v)
            if (found[v]) {
                end = starts[v];
                break;
            }
        spans[u] = { starts[u], std::max(starts[u], end) };
    }
    return spans;
}

// The first sample of a span's noise: past a stop's closure, where the
// signal first reaches a tenth of the span's peak.
std::size_t noiseStart(const std::vector<double>& s, std::size_t from, std::size_t to)
{
    double peak = 0;
    for (std::size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(s[i]));
    while (from < to && std::abs(s[from]) < 0.1 * peak)
        ++from;
    return from;
}

// The burst of a voiced stop: where the signal first jumps from one sample
// to the next by a third of the span's largest jump. The voice bar before it
// is low and smooth, the burst sharp.
std::size_t burstStart(const std::vector<double>& s, std::size_t from, std::size_t to)
{
    double largest = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    std::size_t i = from + 1;
    while (i < to && std::abs(s[i] - s[i - 1]) < largest / 3)
        ++i;
    return std::min(i, to);
}

// Lowers what is above the voice's lowest formants in [from, to): the hiss
// espeak mixes into a voiced closure and a voiced affricate would otherwise
// drown its voice bar.
void softenNoise(std::vector<double>& s, std::size_t from, std::size_t to)
{
    const double alpha = 1 - std::exp(-2 * std::numbers::pi * SoftenAboveHz / SampleRate);
    double low = from > 0 ? s[from - 1] : 0;
    for (std::size_t i = from; i < to; ++i) {
        low += alpha * (s[i] - low);
        s[i] = low + HissLeft * (s[i] - low);
    }
}

// Mixes breath into [from, to): noise shaped by the signal's own envelope,
// fading out towards `to`, so that the voice goes on and sounds breathy.
void addBreath(std::vector<double>& s, std::size_t from, std::size_t to, std::mt19937& random)
{
    std::normal_distribution<double> noise(0.0, 1.0);
    double envelope = 0;
    for (std::size_t i = from; i < to; ++i) {
        envelope += 0.01 * (std::abs(s[i]) - envelope);
        const double left = double(to - i) / double(to - from);
        s[i] += BreathLevel * left * envelope * noise(random);
    }
}

// Joins s[..cutFrom) to s[cutTo..) with a crossfade of `cross` samples
// before cutFrom, so that the cut does not click.
void splice(std::vector<double>& s, std::size_t cutFrom, std::size_t cutTo, std::size_t cross)
{
    for (std::size_t i = 0; i < cross; ++i) {
        const double x = double(i + 1) / double(cross + 1);
        s[cutFrom - cross + i] = s[cutFrom - cross + i] * (1 - x) + s[cutTo - cross + i] * x;
    }
    s.erase(s.begin() + std::ptrdiff_t(cutFrom), s.begin() + std::ptrdiff_t(cutTo));
}

// Lengthens the noise in [from, to) to `length` samples by repeating its
// middle, crossfaded at each join: noise has no period for a join to break.
void stretch(std::vector<double>& s, std::size_t from, std::size_t to, std::size_t length)
{
    const std::size_t have = to - from;
    const std::size_t cross = std::min<std::size_t>(SampleRate / 250, have / 4);
    const std::size_t mid = from + have / 2;
    const std::size_t chunk = std::max<std::size_t>(cross * 2, have / 2);
    const std::vector<double> piece(s.begin() + std::ptrdiff_t(mid - chunk / 2),
        s.begin() + std::ptrdiff_t(mid - chunk / 2 + chunk));
    std::size_t grown = 0;
    std::size_t at = mid;
    while (grown < length - have) {
        const std::size_t add = std::min(chunk - cross, length - have - grown);
        std::vector<double> insert(piece.begin(), piece.begin() + std::ptrdiff_t(add + cross));
        for (std::size_t i = 0; i < cross; ++i) {
            const double x = double(i + 1) / double(cross + 1);
            insert[i] = s[at + i] * (1 - x) + insert[i] * x;
        }
        s.erase(s.begin() + std::ptrdiff_t(at), s.begin() + std::ptrdiff_t(at + cross));
        s.insert(s.begin() + std::ptrdiff_t(at), insert.begin(), insert.end());
        at += add + cross;
        grown += add;
    }
}

// The waveform work espeak's phonemes cannot do themselves.
std::vector<double> shape(const SynthesisInput& input, const Collected& c)
{
    std::vector<double> s = toDouble(c.samples);
    const auto spans = unitSpans(input, c);
    std::mt19937 random(1); // the same breath every time
    std::vector<std::size_t> bursts;
    for (std::size_t u = 0; u < spans.size(); ++u) {
        const auto [from, to] = spans[u];
        bursts.push_back(
            input.units[u].voicedClosure ? burstStart(s, from, to) : noiseStart(s, from, to));
    }

    for (std::size_t u = 0; u < input.units.size(); ++u) {
        const Unit& unit = input.units[u];
        const auto [from, to] = spans[u];
        if (to <= from)
            continue;
        if (unit.unreleased) {
            // A held final: the vowel stops at the closure, which stays
            // silent; the burst and any murmur after it are cut. The fade
            // keeps the cut from clicking.
            const std::size_t ramp = std::min<std::size_t>(HeldFinalFade, from);
            fade(s, from - ramp, from, true);
            std::fill(s.begin() + std::ptrdiff_t(from), s.begin() + std::ptrdiff_t(to), 0.0);
        }
        if (unit.breathyStart)
            addBreath(s, from, std::min(to, from + BreathLength), random);
        if (unit.voicedClosure) {
            for (std::size_t i = bursts[u]; i < to; ++i)
                s[i] *= BurstGain;
            softenNoise(s, from, to);
        }
        if (unit.gain != 1.0)
            for (std::size_t i = from; i < to; ++i)
                s[i] *= unit.gain;
    }

    // Lengths change last, from the end, so that the spans found above stay
    // where they are until their own turn. Only the noise (from the burst on)
    // is shortened or lengthened, with a crossfade: noise has no period for
    // a cut to break. A closure keeps its length: a voice bar cut at a point
    // out of phase loses its voice.
    for (std::size_t u = input.units.size(); u-- > 0;) {
        const Unit& unit = input.units[u];
        const auto [closure, to] = spans[u];
        if (to <= closure)
            continue;
        if (unit.unreleased) {
            if (u + 1 < input.units.size() && to - closure > HeldClosureMost)
                s.erase(s.begin() + std::ptrdiff_t(closure + HeldClosureMost),
                    s.begin() + std::ptrdiff_t(to));
            continue;
        }
        const std::size_t from = bursts[u];
        const std::size_t have = to - from;
        const std::size_t most = std::size_t(unit.maxMs) * SampleRate / 1000;
        const std::size_t least = std::size_t(unit.minMs) * SampleRate / 1000;
        if (unit.maxMs > 0 && have > most) {
            const std::size_t cross = std::min<std::size_t>(SampleRate / 250, most / 2);
            splice(s, from + most / 2, to - (most - most / 2), cross);
        } else if (unit.minMs > 0 && have >= 8 && have < least)
            stretch(s, from, to, least);
    }
    return s;
}

void trimAndPad(std::vector<double>& s)
{
    const auto loud = [](double x) { return std::abs(x) > SilenceLevel; };
    const auto first = std::find_if(s.begin(), s.end(), loud);
    const auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    if (first >= last) {
        s.clear();
        return;
    }
    std::vector<double> t(first, last);
    t.resize(t.size() + TailPadSamples, 0.0);
    s.swap(t);
}

void levelLoudness(std::vector<double>& s)
{
    double sum = 0, peak = 0;
    for (double x : s) {
        sum += x * x;
        peak = std::max(peak, std::abs(x));
    }
    if (s.empty() || peak == 0)
        return;
    const double rms = std::sqrt(sum / double(s.size()));
    const double gain = std::min(SpeechRms / rms, PeakCeiling / peak);
    for (double& x : s)
        x *= gain;
}

} // namespace

std::vector<double> sayPhonemes(const SynthesisInput& input, Speed speed)
{
    Collected c;
    {
        const std::lock_guard lock(synthLock());
        c = synthesise(input, speed);
    }
    return shape(input, c);
}

Recording say(std::string_view text, Speed speed)
{
    return say(pronounce::phoneticForms(text), speed);
}

Recording say(const std::vector<pronounce::PhoneticForm>& phrases, Speed speed)
{
    std::vector<double> all;
    for (const pronounce::PhoneticForm& phrase : phrases) {
        std::vector<double> s = sayPhonemes(synthesisInput(phrase), speed);
        trimAndPad(s);
        if (s.empty())
            continue;
        if (!all.empty())
            all.resize(all.size() + PhraseGapSamples, 0.0);
        all.insert(all.end(), s.begin(), s.end());
    }
    if (all.empty())
        throw Unavailable("音声合成（espeak-ng）がこの発音を作れませんでした。");
    levelLoudness(all);
    Recording r;
    r.samples.reserve(all.size());
    for (double x : all)
        r.samples.push_back(platform::pcm16(x));
    return r;
}

std::string unavailableReason()
{
    const std::lock_guard lock(synthLock());
    try {
        startSynthesiser();
        return {};
    } catch (const Unavailable& e) {
        return e.what();
    }
}

void writeWav(const std::string& path, const Recording& recording)
{
    platform::writeMonoWav(path, recording.samples, SampleRate);
}

} // namespace voice
