// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "tools/assetgen/onset.h"

#include "tools/assetgen/sounds.h"

#include "hangul/syllable.h"
#include "hangul/utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string_view>

namespace assetgen {

namespace {

// Turns recordings into a few acoustic numbers, predicts from each text's phonetic form what they
// should show, and words the disagreements as faults. Samples are cut into overlapping windows,
// each scored by how well it repeats one pitch period later, and the measures build on which
// windows count as voiced. checkRecordings measures the whole set first, takes the low reference
// pitch from 가, and only then judges single recordings and compares them with one another.
// resultTable lays out the finished SoundCheck, whose reference pitch it divides by.
constexpr double WindowSeconds = 0.025; // two and a half periods at 100 Hz
constexpr double HopSeconds = 0.001;
constexpr double LowestPitch = 80;
constexpr double HighestPitch = 400;
constexpr double VoicedCorrelation = 0.6;
constexpr double PitchSpanSeconds = 0.05;
constexpr double RepeatingPeriod = 0.8;
// A voiceless closure inside a word (야꾸's ㄲ) silences 40 ms or more; the
// release of a voiced stop (야구's ㄱ) breaks the voice for 20 ms at most.
constexpr double GapMs = 25;

// Samples with running sums of their squares, so that the energy of any
// span costs two look-ups: each frame weighs hundreds of lags.
class Signal
{
public:
    // m_squares[i] holds the sum of the squares of the first i samples, hence one entry more than
    // there are samples. For samples 1, 2, 3 it is 0, 1, 5, 14, and energy(1, 2) is 14 - 1 = 13.
    explicit Signal(const std::vector<double>& s)
        : m_s(s)
        , m_squares(s.size() + 1, 0.0)
    {
        for (std::size_t i = 0; i < s.size(); ++i)
            m_squares[i + 1] = m_squares[i] + s[i] * s[i];
    }

    std::size_t size() const { return m_s.size(); }

    double energy(std::size_t from, std::size_t count) const
    {
        return m_squares[from + count] - m_squares[from];
    }

    // Not normalised; callers divide by the energies of the two spans. It reads up to sample from
    // + count + lag - 1 without a bounds check, so the caller must leave that much room.
    double correlation(std::size_t from, std::size_t count, std::size_t lag) const
    {
        double sum = 0;
        for (std::size_t i = from; i < from + count; ++i)
            sum += m_s[i] * m_s[i + lag];
        return sum;
    }

private:
    // A reference, not a copy: the vector must outlive the Signal and keep its contents, or the
    // running sums no longer match it.
    const std::vector<double>& m_s;
    std::vector<double> m_squares;
};

struct Frame
{
    double rms;
    double peakCorrelation; // normalised, 0 to 1
    double periodSamples; // at that peak, refined between samples
};

// Scores one window against copies of itself shifted by each lag and takes the best shift as the
// pitch period. Needs minLag of at least 1 and window + maxLag + 1 samples from `from` on, which
// framing() provides for.
Frame analyse(const Signal& s, std::size_t from, std::size_t window, int minLag, int maxLag)
{
    const double e0 = s.energy(from, window);
    // A silent window returns with correlation and period 0. That avoids dividing by zero energy,
    // and such a frame never passes the voiced tests, so its zero period is not divided by.
    Frame f { std::sqrt(e0 / double(window)), 0, 0 };
    if (e0 <= 0)
        return f;
    // Indexed by the lag itself. One lag beyond each end of the range is filled in too, because
    // the peak test and the refinement below read both neighbours of a lag.
    std::vector<double> r(std::size_t(maxLag) + 2, 0.0);
    for (int lag = minLag - 1; lag <= maxLag + 1; ++lag) {
        // Normalised by both halves' energy, so that a rising vowel still scores near 1.
        const double e1 = s.energy(from + std::size_t(lag), window);
        r[std::size_t(lag)]
            = e1 > 0 ? s.correlation(from, window, std::size_t(lag)) / std::sqrt(e0 * e1) : 0;
    }
    int best = minLag;
    for (int lag = minLag; lag <= maxLag; ++lag)
        if (r[std::size_t(lag)] > r[std::size_t(best)])
            best = lag;
    // The first lag near the best one avoids taking twice the period.
    for (int lag = minLag; lag < best; ++lag)
        if (r[std::size_t(lag)] > 0.9 * r[std::size_t(best)]
            && r[std::size_t(lag)] >= r[std::size_t(lag) - 1]
            && r[std::size_t(lag)] >= r[std::size_t(lag) + 1]) {
            // A signal that repeats every 100 samples also repeats every 200. With 0.95 at lag 100
            // and 0.97 at 200, 0.95 exceeds 0.9 * 0.97 = 0.873, so 100 wins and the pitch is not
            // reported an octave low.
            best = lag;
            break;
        }
    const double a = r[std::size_t(best) - 1], b = r[std::size_t(best)],
                 c = r[std::size_t(best) + 1];
    // The top of the parabola through the three scores around the best lag. For 0.80, 0.90, 0.86
    // the bend is -0.14 and the shift 0.5 * -0.06 / -0.14, about +0.21 samples. Without a downward
    // bend there is no top, and the whole lag stands.
    const double bend = a - 2 * b + c;
    f.peakCorrelation = b;
    f.periodSamples = best + (bend < 0 ? 0.5 * (a - c) / bend : 0.0);
    return f;
}

// The frames a measure looks at: a window every hop samples, each with room
// after it for the longest pitch period sought.
struct Framing
{
    std::size_t window;
    std::size_t hop;
    int minLag;
    int maxLag;
    std::size_t frameCount;
};

// At 16000 Hz the window is 400 samples and the lags run from 40 to 200, so 602 samples give one
// frame. hop must be at least 1, since the count divides by it.
Framing framing(std::size_t sampleCount, int rate, std::size_t hop)
{
    Framing f { std::size_t(WindowSeconds * rate), hop, int(rate / HighestPitch),
        int(rate / LowestPitch), 0 };
    // Must come before the subtraction below: the sizes are unsigned and would wrap to a huge
    // frame count.
    if (sampleCount < f.window + std::size_t(f.maxLag) + 2)
        throw std::runtime_error("too short to measure");
    f.frameCount = (sampleCount - f.window - std::size_t(f.maxLag) - 2) / hop + 1;
    return f;
}

} // namespace

// Works from coarse to fine: the loudest window sets the level threshold, the first voiced window
// gives a rough place and a period, and that period then locates the voice's start more closely.
Onset measureOnset(const std::vector<double>& samples, int rate)
{
    const auto [window, hop, minLag, maxLag, frameCount]
        = framing(samples.size(), rate, std::max<std::size_t>(1, std::size_t(HopSeconds * rate)));
    const Signal signal(samples);
    double loudest = 0;
    for (std::size_t k = 0; k < frameCount; ++k)
        loudest = std::max(loudest, signal.energy(k * hop, window));
    // All windows have the same length, so the largest energy belongs to the largest rms and one
    // square root at the end is enough.
    loudest = std::sqrt(loudest / double(window));

    // Frames are weighed from the start until the voice has run PitchSpanSeconds.
    const auto voiced = [&](const Frame& f) {
        // The level test keeps out faint stretches that happen to repeat; the correlation test
        // keeps out loud noise.
        return f.rms > 0.05 * loudest && f.peakCorrelation > VoicedCorrelation;
    };
    // frameCount stands for "none found yet", which also ends the loop at the first voiced frame.
    std::size_t voiceFrame = frameCount;
    Frame voice {};
    for (std::size_t k = 0; k < frameCount && voiceFrame == frameCount; ++k) {
        const Frame f = analyse(signal, k * hop, window, minLag, maxLag);
        if (voiced(f)) {
            voiceFrame = k;
            voice = f;
        }
    }
    if (voiceFrame == frameCount)
        throw std::runtime_error("no voiced frame");

    const double frameMs = 1000.0 * double(hop) / rate;
    double peak = 0;
    for (double x : samples)
        peak = std::max(peak, std::abs(x));
    // A voiced frame was found, so the peak is above zero and some sample passes this test.
    const auto firstSound = std::find_if(
        samples.begin(), samples.end(), [&](double x) { return std::abs(x) > 0.01 * peak; });
    const double soundMs = 1000.0 * double(firstSound - samples.begin()) / rate;
    // A long frame scores as voiced while it still holds some noise, so the
    // voice's start is sought again, one period at a time: the first point
    // where a period of signal repeats in the next one.
    const std::size_t period = std::size_t(std::lround(voice.periodSamples));
    const std::size_t voiceAt = voiceFrame * hop;
    // Stays at the voiced frame's start if no point in the search below repeats well enough.
    std::size_t voiceStart = voiceAt;
    // Searches from one window before the frame to one window after it. The test against window
    // stops the unsigned subtraction from wrapping near the start, and the 2 * period bound keeps
    // both compared periods inside the samples.
    for (std::size_t t = voiceAt > window ? voiceAt - window : 0;
         t < voiceAt + window && t + 2 * period <= samples.size(); t += hop) {
        const double e0 = signal.energy(t, period), e1 = signal.energy(t + period, period);
        if (e0 > 0 && e1 > 0
            && signal.correlation(t, period, period) / std::sqrt(e0 * e1) > RepeatingPeriod) {
            voiceStart = t;
            break;
        }
    }
    const double voiceMs = 1000.0 * double(voiceStart) / rate;

    std::vector<double> pitches;
    const std::size_t span = std::size_t(PitchSpanSeconds * 1000.0 / frameMs);
    // The first frame looked at is voiceFrame itself, already known to be voiced, so the list
    // holds at least one pitch for the median. Later unvoiced frames inside the span are skipped.
    for (std::size_t k = voiceFrame; k < frameCount && k - voiceFrame < span; ++k)
        if (const Frame f = analyse(signal, k * hop, window, minLag, maxLag); voiced(f))
            pitches.push_back(rate / f.periodSamples);
    // Puts only the middle value in place, without a full sort; for an even count it is the upper
    // of the two. A median keeps a stray octave error from shifting the start pitch.
    std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
    // The search steps by hops and may place the voice slightly before the first sample above 1%
    // of the peak; that counts as no noise.
    return { std::max(0.0, voiceMs - soundMs), pitches[pitches.size() / 2] };
}

// Every frame is analysed before any is judged, because the voiced test depends on the loudest
// frame of the whole recording.
Voicing measureVoicing(const std::vector<double>& samples, int rate)
{
    const auto [window, hop, minLag, maxLag, frameCount]
        = framing(samples.size(), rate, std::size_t(0.005 * rate));
    const Signal signal(samples);
    std::vector<Frame> frames;
    double loudest = 0;
    for (std::size_t k = 0; k < frameCount; ++k) {
        frames.push_back(analyse(signal, k * hop, window, minLag, maxLag));
        loudest = std::max(loudest, frames.back().rms);
    }
    const auto voiced = [&](const Frame& f) {
        return f.rms > 0.01 * loudest && f.peakCorrelation > VoicedCorrelation;
    };
    // first above last means no voiced frame so far; first still at frameCount after the loop
    // means none at all.
    std::size_t first = frameCount, last = 0;
    for (std::size_t k = 0; k < frameCount; ++k)
        if (voiced(frames[k])) {
            first = std::min(first, k);
            last = k;
        }
    if (first == frameCount)
        throw std::runtime_error("no voiced frame");

    const double frameMs = 1000.0 * double(hop) / rate;
    // -120 is the result for silence and stays when nothing is found after the voice.
    Voicing v { 0, 0, -120 };
    std::size_t run = 0;
    // Frame `last` is voiced, so a run inside the word is always closed by a voiced frame and
    // counted below. Silence before the first and after the last voiced frame is never a gap.
    for (std::size_t k = first; k <= last; ++k) {
        if (!voiced(frames[k])) {
            ++run;
            continue;
        }
        // A frame is 25 ms long: a run of n unvoiced frames spans a gap of
        // about n hops plus the part of a window the voice does not reach.
        const double gapMs = double(run) * frameMs;
        // With a hop of 5 ms, five unvoiced frames make 25 ms and count as a gap, while four make
        // 20 ms and do not.
        if (gapMs >= GapMs)
            ++v.unvoicedGaps;
        // Shorter breaks are recorded here too, so longestGapMs can be above zero while
        // unvoicedGaps is 0.
        v.longestGapMs = std::max(v.longestGapMs, gapMs);
        run = 0;
    }

    const std::size_t span = std::size_t(0.01 * rate);
    double loudestSpan = 0;
    // Spans overlap by half, so that a short burst falling across the edge of one span lies well
    // inside the next.
    for (std::size_t i = 0; i + span <= samples.size(); i += span / 2)
        loudestSpan = std::max(loudestSpan, signal.energy(i, span));
    double tail = 0;
    // Starts one span past the end of the last voiced window, leaving the voice's own decay out.
    // If the recording ends before that, the loop does not run and the tail counts as silence.
    for (std::size_t i = last * hop + window + span; i + span <= samples.size(); i += span / 2)
        tail = std::max(tail, signal.energy(i, span));
    // These are energies, so the factor is 10 and not 20: a tail with a hundredth of the loudest
    // energy gives -20 dB. The test for zero keeps the logarithm finite.
    if (tail > 0 && loudestSpan > 0)
        v.tailDb = std::max(-120.0, 10 * std::log10(tail / loudestSpan));
    return v;
}

namespace {

// Compares whole strings byte for byte, so the lists below must spell each phone, diacritics and
// their order included, as the phonetic forms do.
bool isOneOf(std::string_view ipa, std::initializer_list<std::string_view> set)
{
    return std::find(set.begin(), set.end(), ipa) != set.end();
}

bool isVoiceless(std::string_view ipa)
{
    return isOneOf(ipa,
        { "k", "t", "p", "tɕ", "kʰ", "tʰ", "pʰ", "tɕʰ", "k͈", "t͈", "p͈", "t͈ɕ", "sʰ", "ɕʰ", "s͈", "ɕ͈",
            "k̚", "t̚", "p̚", "h" });
}

bool isVowel(std::string_view ipa)
{
    return isOneOf(ipa, { "a", "ʌ", "o", "u", "ɯ", "i", "e", "ø" });
}

// The pattern must take exactly one double. Text beyond 159 bytes is cut off.
std::string format(const char* pattern, double value)
{
    char text[160];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace

// The start comes from the first phone of the first phrase, the final stop from the last phone of
// the last one. Without phones the default prediction is returned.
Prediction predict(const std::vector<pronounce::PhoneticForm>& phrases)
{
    Prediction p;
    if (phrases.empty() || phrases.front().phones.empty())
        return p;
    p.tone = phrases.front().tone;
    const std::string& first = phrases.front().phones.front().ipa;
    if (isOneOf(first, { "k", "t", "p", "tɕ" }))
        p.start = StartKind::Plain;
    else if (isOneOf(first, { "kʰ", "tʰ", "pʰ", "tɕʰ" }))
        p.start = StartKind::Aspirated;
    else if (isOneOf(first, { "k͈", "t͈", "p͈", "t͈ɕ" }))
        p.start = StartKind::Tense;
    else if (isOneOf(first, { "sʰ", "ɕʰ" }))
        p.start = StartKind::Sibilant;
    else if (isOneOf(first, { "s͈", "ɕ͈" }))
        p.start = StartKind::TenseSibilant;
    const std::string& last = phrases.back().phones.back().ipa;
    p.finalStop = isOneOf(last, { "k̚", "t̚", "p̚" });

    // Inside: from the first vowel to the last, a phrase boundary is a pause.
    if (phrases.size() == 1) {
        const auto& phones = phrases.front().phones;
        bool seenVowel = false, voicedStop = false, voiceless = false;
        // Stays 0 when there is no vowel, so the loop below does not run and nothing is predicted
        // about the inside.
        std::size_t lastVowel = 0;
        for (std::size_t i = 0; i < phones.size(); ++i)
            if (isVowel(phones[i].ipa))
                lastVowel = i;
        for (std::size_t i = 0; i < lastVowel; ++i) {
            if (isVowel(phones[i].ipa))
                seenVowel = true;
            else if (seenVowel && isVoiceless(phones[i].ipa))
                voiceless = true;
            else if (seenVowel && isOneOf(phones[i].ipa, { "ɡ", "d", "b", "dʑ", "ɦ" }))
                voicedStop = true;
        }
        // Phones a ɡ u give true, and a k͈ u false. A word with only vowels and sonorants gives
        // false as well: no unbroken voice is demanded of it.
        p.voicedThroughout = voicedStop && !voiceless;
    }
    return p;
}

Measurement measure(const std::vector<double>& samples, int rate)
{
    return { measureOnset(samples, rate), measureVoicing(samples, rate) };
}

std::vector<std::string> faults(
    const Prediction& prediction, const Measurement& m, double lowStartHz)
{
    std::vector<std::string> found;
    const double noise = m.onset.noiseMs;
    // The ranges overlap on purpose of the limits alone: 20 ms of noise passes as a plain and as a
    // tense start. Sibilants have no limit here; checkRecordings compares 사 with 싸 instead.
    switch (prediction.start) {
    case StartKind::Plain:
        if (noise <= 15)
            found.push_back(format("plain start voiced at once (%.0f ms of noise)", noise));
        break;
    case StartKind::Aspirated:
        if (noise <= 60)
            found.push_back(format("aspirated start short (%.0f ms of noise)", noise));
        break;
    case StartKind::Tense:
        if (noise >= 25)
            found.push_back(format("tense start breathy (%.0f ms of noise)", noise));
        break;
    default:
        break;
    }
    // With 가 at 120 Hz, the line between low and high starts lies at 150 Hz, and exactly 150 Hz
    // counts as high. lowStartHz must not be zero.
    const double ratio = m.onset.startPitchHz / lowStartHz;
    if (prediction.tone == pronounce::Tone::High && ratio < 1.25)
        found.push_back(format("starts low for a high start (%.2f times 가's pitch)", ratio));
    if (prediction.tone == pronounce::Tone::Low && ratio >= 1.25)
        found.push_back(format("starts high for a low start (%.2f times 가's pitch)", ratio));
    if (prediction.voicedThroughout && m.voicing.unvoicedGaps > 0)
        found.push_back(
            format("voice breaks inside (%.0f ms without voice)", m.voicing.longestGapMs));
    if (prediction.finalStop && m.voicing.tailDb > -30)
        found.push_back(
            format("final stop released (%.0f dB after the closure)", m.voicing.tailDb));
    return found;
}

namespace {

// A file that cannot be opened gives an empty string, not an exception.
std::string bytesOf(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// Returns the first recording of the text, or null. The pointer leads into check.recordings and is
// valid only until that vector grows.
const CheckedRecording* findText(const SoundCheck& check, std::string_view text)
{
    for (const CheckedRecording& r : check.recordings)
        if (r.recording.text == text)
            return &r;
    return nullptr;
}

constexpr const char* Triples[][3] = {
    { "가", "카", "까" },
    { "다", "타", "따" },
    { "바", "파", "빠" },
    { "자", "차", "짜" },
    { "사", "", "싸" },
};

// Plain stops between voiced sounds (voiced, no gap) beside tense ones and
// held finals (a gap each).
constexpr const char* Medials[] = { "야구", "한국", "시간", "사과", "가방", "공부", "여자", "의자",
    "불고기", "아까", "오빠", "아빠" };

constexpr const char* Finals[]
    = { "각", "간", "갇", "갈", "감", "갑", "강", "밥", "곧", "책", "부엌", "옷", "꽃", "앞" };

// text padded with spaces to `columns` as a terminal shows it: Hangul two
// columns wide, combining marks none.
std::string padded(const std::string& text, int columns)
{
    // Counted by code point because printf's field widths count bytes, and a Hangul syllable takes
    // three in UTF-8. 가 padded to 10 columns gets 8 spaces.
    int width = 0;
    for (const char32_t code : hangul::codePoints(text)) {
        if (hangul::isSyllable(code))
            width += 2;
        else if (code < 0x300 || code > 0x36F)
            width += 1;
    }
    // At least one space, so that a text too wide for its column does not run into the next.
    return text + std::string(std::size_t(std::max(1, columns - width)), ' ');
}

} // namespace

bool SoundCheck::passed() const
{
    if (!faults.empty())
        return false;
    return std::all_of(recordings.begin(), recordings.end(),
        [](const CheckedRecording& r) { return r.faults.empty(); });
}

SoundCheck checkRecordings(const std::vector<RecordingToCheck>& recordings)
{
    SoundCheck check;
    for (const RecordingToCheck& r : recordings) {
        CheckedRecording c { r, {}, {}, {}, {} };
        const auto phrases = pronounce::phoneticForms(r.text);
        for (const pronounce::PhoneticForm& f : phrases) {
            c.said += (c.said.empty() ? "" : " ") + f.said;
            c.ipa += (c.ipa.empty() ? "" : " ") + pronounce::ipa(f);
        }
        // A runtime_error becomes this recording's own fault, and the rest of the set is still
        // measured. The measurement then stays all zeros.
        try {
            c.measurement = measure(readWav(r.file), SampleRate);
        } catch (const std::runtime_error& e) {
            c.faults.push_back(std::string("cannot be measured: ") + e.what());
        }
        check.recordings.push_back(std::move(c));
    }
    const CheckedRecording* low = findText(check, "가");
    // At this point a recording's only possible fault is that it could not be measured, so this
    // asks whether 가 has a real pitch.
    if (!low || !low->faults.empty())
        throw std::runtime_error("no measurable recording of 가 to set the low start by");
    check.lowStartHz = low->measurement.onset.startPitchHz;
    for (CheckedRecording& c : check.recordings) {
        // Judging an unmeasured recording would compare zeros with the limits, and the assignment
        // below would overwrite the reason it failed.
        if (!c.faults.empty())
            continue;
        c.faults = faults(
            predict(pronounce::phoneticForms(c.recording.text)), c.measurement, check.lowStartHz);
    }

    // 카 breathes longer than 가; of 사 and 싸, which has no aspirated
    // partner, 싸 hisses longer.
    for (const auto& triple : Triples) {
        const char* longer = *triple[1] ? triple[1] : triple[2];
        const CheckedRecording* plain = findText(check, triple[0]);
        const CheckedRecording* other = findText(check, longer);
        if (plain && other && other->measurement.onset.noiseMs <= plain->measurement.onset.noiseMs)
            check.faults.push_back(
                std::string(longer) + "'s noise is no longer than " + triple[0] + "'s");
    }

    // Maps a file's contents to the first recording that had them; later ones with the same bytes
    // are compared with that first one. The pointers hold because recordings no longer grows.
    std::map<std::string, const CheckedRecording*> byBytes;
    for (const CheckedRecording& c : check.recordings) {
        const auto [it, added] = byBytes.try_emplace(bytesOf(c.recording.file), &c);
        // ㅐ and ㅔ are one vowel in Seoul speech: 왜, 외 and 웨 may sound alike.
        if (!added && it->second->ipa != c.ipa)
            check.faults.push_back(c.recording.file + " (" + c.said + ") has the same bytes as "
                + it->second->recording.file + " (" + it->second->said + ")");
    }
    return check;
}

std::string resultTable(const SoundCheck& check)
{
    std::string out;
    char line[320];
    // A listed text that was not recorded gets no row. The verdict shows only a recording's first
    // fault; the full list follows the tables.
    const auto row = [&](const char* text) {
        const CheckedRecording* r = findText(check, text);
        if (!r)
            return;
        const Measurement& m = r->measurement;
        std::snprintf(line, sizeof line, "%s%s%5.0f %6.0f %5.2f %5d %7.0f  %s\n",
            padded(text, 10).c_str(), padded("[" + r->ipa + "]", 18).c_str(), m.onset.noiseMs,
            m.onset.startPitchHz, m.onset.startPitchHz / check.lowStartHz, m.voicing.unvoicedGaps,
            m.voicing.tailDb, r->faults.empty() ? "ok" : r->faults.front().c_str());
        out += line;
    };
    // The column positions match the widths in row's format string, so the two must change
    // together.
    const char* header = "text      phonetic          noise  pitch  ×가  gaps    tail  verdict\n"
                         "                               ms     Hz                dB\n";
    out += "Triples\n";
    out += header;
    for (const auto& triple : Triples)
        for (const char* text : triple)
            if (*text)
                row(text);
    out += "\nFinals\n";
    out += header;
    for (const char* text : Finals)
        row(text);
    out += "\nInside a word\n";
    out += header;
    for (const char* text : Medials)
        row(text);
    std::size_t bad = 0;
    // Goes through all recordings, so faults of texts outside the three tables are reported here
    // too.
    for (const CheckedRecording& r : check.recordings)
        if (!r.faults.empty()) {
            ++bad;
            for (const std::string& f : r.faults)
                out += r.recording.file + " " + r.recording.text + " [" + r.ipa + "]: " + f + "\n";
        }
    for (const std::string& f : check.faults)
        out += f + "\n";
    std::snprintf(line, sizeof line, "\n%zu recordings, %zu with faults, %zu faults between them\n",
        check.recordings.size(), bad, check.faults.size());
    out += line;
    return out;
}

} // namespace assetgen
