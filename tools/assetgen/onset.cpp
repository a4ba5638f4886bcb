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

double energy(const std::vector<double>& s, std::size_t from, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += s[i] * s[i];
    return sum;
}

double correlation(const std::vector<double>& s, std::size_t from, std::size_t count, int lag)
{
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += s[i] * s[i + std::size_t(lag)];
    return sum;
}

struct Frame
{
    double rms;
    double peakCorrelation; // normalised, 0 to 1
    double periodSamples; // at that peak, refined between samples
};

Frame analyse(
    const std::vector<double>& s, std::size_t from, std::size_t window, int minLag, int maxLag)
{
    const double e0 = energy(s, from, window);
    Frame f { std::sqrt(e0 / double(window)), 0, 0 };
    if (e0 <= 0)
        return f;
    std::vector<double> r(std::size_t(maxLag) + 2, 0.0);
    for (int lag = minLag - 1; lag <= maxLag + 1; ++lag) {
        // Normalised by both halves' energy, so that a rising vowel still scores near 1.
        const double e1 = energy(s, from + std::size_t(lag), window);
        r[std::size_t(lag)] = e1 > 0 ? correlation(s, from, window, lag) / std::sqrt(e0 * e1) : 0;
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

    std::vector<Frame> frames;
    for (std::size_t from = 0; from + window + std::size_t(maxLag) + 2 <= samples.size();
         from += hop)
        frames.push_back(analyse(samples, from, window, minLag, maxLag));
    double loudest = 0;
    for (const Frame& f : frames)
        loudest = std::max(loudest, f.rms);

    const auto voiced = [&](const Frame& f) {
        return f.rms > 0.05 * loudest && f.peakCorrelation > VoicedCorrelation;
    };
    const auto voice = std::find_if(frames.begin(), frames.end(), voiced);
    if (voice == frames.end())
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
    const std::size_t period = std::size_t(std::lround(voice->periodSamples));
    const std::size_t voiceFrame = std::size_t(voice - frames.begin()) * hop;
    std::size_t voiceStart = voiceFrame;
    for (std::size_t t = voiceFrame > window ? voiceFrame - window : 0;
         t < voiceFrame + window && t + 2 * period <= samples.size(); t += hop) {
        const double e0 = energy(samples, t, period), e1 = energy(samples, t + period, period);
        if (e0 > 0 && e1 > 0
            && correlation(samples, t, period, int(period)) / std::sqrt(e0 * e1)
                > RepeatingPeriod) {
            voiceStart = t;
            break;
        }
    }
    const double voiceMs = 1000.0 * double(voiceStart) / rate;

    std::vector<double> pitches;
    const std::size_t span = std::size_t(PitchSpanSeconds * 1000.0 / frameMs);
    for (auto f = voice; f != frames.end() && std::size_t(f - voice) < span; ++f)
        if (voiced(*f))
            pitches.push_back(rate / f->periodSamples);
    std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
    return { std::max(0.0, voiceMs - soundMs), pitches[pitches.size() / 2] };
}

} // namespace assetgen
