// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "tools/assetgen/onset.h"
#include "tools/assetgen/sounds.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

using namespace assetgen;

namespace {

// A syllable made by hand: `noiseMs` of hiss (a burst and aspiration), then a
// vowel at `pitchHz` with a few harmonics, as a voice has.
std::vector<double> syllable(double noiseMs, double pitchHz)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> hiss(-0.15, 0.15);
    std::vector<double> s(std::size_t(noiseMs / 1000 * SampleRate));
    for (double& x : s)
        x = hiss(random);
    for (int i = 0; i < SampleRate / 4; ++i) {
        const double w = 2 * std::numbers::pi * pitchHz * i / SampleRate;
        s.push_back(0.5 * std::sin(w) + 0.25 * std::sin(2 * w) + 0.12 * std::sin(3 * w));
    }
    return s;
}

struct OnsetCase
{
    const char* name;
    double noiseMs;
    double pitchHz;
};

// Test listings name the case, not the bytes of its row.
void PrintTo(const OnsetCase& c, std::ostream* os)
{
    *os << c.name;
}

class OnsetMeasure : public ::testing::TestWithParam<OnsetCase>
{
};

} // namespace

// The noise before voicing is what sets 카 (long) apart from 까 (short); the
// start pitch sets 가 (low) apart from both.
TEST_P(OnsetMeasure, FindsTheNoiseBeforeTheVoiceAndItsStartPitch)
{
    const OnsetCase c = GetParam();
    const Onset onset = measureOnset(syllable(c.noiseMs, c.pitchHz), SampleRate);
    EXPECT_NEAR(onset.noiseMs, c.noiseMs, 8);
    EXPECT_NEAR(onset.startPitchHz, c.pitchHz, c.pitchHz * 0.02);
}

INSTANTIATE_TEST_SUITE_P(Syllables, OnsetMeasure,
    ::testing::Values(OnsetCase { "VoicedAtOnceLow", 0, 100 },
        OnsetCase { "ShortBurstLow", 15, 100 }, OnsetCase { "AspiratedHigh", 70, 150 },
        OnsetCase { "LongHissHigh", 150, 140 }, OnsetCase { "HighVoice", 10, 220 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OnsetMeasure, HissAloneHasNoOnset)
{
    std::vector<double> hiss = syllable(300, 100);
    hiss.resize(std::size_t(0.3 * SampleRate));
    EXPECT_THROW(measureOnset(hiss, SampleRate), std::runtime_error);
}
