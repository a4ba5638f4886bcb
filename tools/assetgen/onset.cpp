// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "tools/assetgen/onset.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr double WindowSeconds = 0.025; // two and a half periods at 100 Hz
constexpr double HopSeconds = 0.001;
constexpr double LowestPitch = 80;
constexpr double HighestPitch = 400;
constexpr double VoicedCorrelation = 0.6;
constexpr double PitchSpanSeconds = 0.05;
constexpr double RepeatingPeriod = 0.8;

// Samples with running sums of their squares, so that the energy of any
// span costs two look-ups: each frame weighs hundreds of lags.
class Signal
{
public:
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

    double correlation(std::size_t from, std::size_t count, std::size_t lag) const
    {
        double sum = 0;
        for (std::size_t i = from; i < from + count; ++i)
            sum += m_s[i] * m_s[i + lag];
        return sum;
    }

private:
    const std::vector<double>& m_s;
    std::vector<double> m_squares;
};

struct Frame
{
    double rms;
    double peakCorrelation; // normalised, 0 to 1
    double periodSamples; // at that peak, refined between samples
};

Frame analyse(const Signal& s, std::size_t from, std::size_t window, int minLag, int maxLag)
{
    const double e0 = s.energy(from, window);
    Frame f { std::sqrt(e0 / double(window)), 0, 0 };
    if (e0 <= 0)
        return f;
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
            best = lag;
            break;
        }
    const double a = r[std::size_t(best) - 1], b = r[std::size_t(best)],
                 c = r[std::size_t(best) + 1];
    const double bend = a - 2 * b + c;
    f.peakCorrelation = b;
    f.periodSamples = best + (bend < 0 ? 0.5 * (a - c) / bend : 0.0);
    return f;
}

} // namespace

Onset measureOnset(const std::vector<double>& samples, int rate)
{
    const std::size_t window = std::size_t(WindowSeconds * rate);
    const std::size_t hop = std::max<std::size_t>(1, std::size_t(HopSeconds * rate));
    const int minLag = int(rate / HighestPitch);
    const int maxLag = int(rate / LowestPitch);
    if (samples.size() < window + std::size_t(maxLag) + 2)
        throw std::runtime_error("too short to measure");

    const Signal signal(samples);
    const std::size_t frameCount = (samples.size() - window - std::size_t(maxLag) - 2) / hop + 1;
    double loudest = 0;
    for (std::size_t k = 0; k < frameCount; ++k)
        loudest = std::max(loudest, signal.energy(k * hop, window));
    loudest = std::sqrt(loudest / double(window));

    // Frames are weighed from the start until the voice has run PitchSpanSeconds.
    const auto voiced = [&](const Frame& f) {
        return f.rms > 0.05 * loudest && f.peakCorrelation > VoicedCorrelation;
    };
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
    const auto firstSound = std::find_if(
        samples.begin(), samples.end(), [&](double x) { return std::abs(x) > 0.01 * peak; });
    const double soundMs = 1000.0 * double(firstSound - samples.begin()) / rate;
    // A long frame scores as voiced while it still holds some noise, so the
    // voice's start is sought again, one period at a time: the first point
    // where a period of signal repeats in the next one.
    const std::size_t period = std::size_t(std::lround(voice.periodSamples));
    const std::size_t voiceAt = voiceFrame * hop;
    std::size_t voiceStart = voiceAt;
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
    for (std::size_t k = voiceFrame; k < frameCount && k - voiceFrame < span; ++k)
        if (const Frame f = analyse(signal, k * hop, window, minLag, maxLag); voiced(f))
            pitches.push_back(rate / f.periodSamples);
    std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
    return { std::max(0.0, voiceMs - soundMs), pitches[pitches.size() / 2] };
}

} // namespace assetgen
