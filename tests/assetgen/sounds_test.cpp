// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "tools/assetgen/sounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

using namespace assetgen;

namespace {

std::vector<double> sine(double amplitude, double seconds)
{
    std::vector<double> s(std::size_t(seconds * SampleRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(2 * std::numbers::pi * 440 * double(i) / SampleRate);
    return s;
}

double rms(const std::vector<double>& s)
{
    double sum = 0;
    for (double x : s)
        sum += x * x;
    return std::sqrt(sum / double(s.size()));
}

double peak(const std::vector<double>& s)
{
    double p = 0;
    for (double x : s)
        p = std::max(p, std::abs(x));
    return p;
}

} // namespace

TEST(Sounds, WavFilesReadBackAsWritten)
{
    const std::string file
        = (std::filesystem::temp_directory_path() / "hanmire-sounds-test.wav").string();
    const std::vector<double> written = sine(0.5, 0.1);
    writeWav(file, written);
    const std::vector<double> read = readWav(file);
    std::remove(file.c_str());
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        ASSERT_NEAR(read[i], written[i], 1.0 / 32767) << i;
}

// A quiet and a loud recording end up equally loud; a recording whose peak
// would clip is only raised to the ceiling.
TEST(Sounds, LevellingEvensLoudnessWithoutClipping)
{
    std::vector<double> quiet = sine(0.05, 0.2);
    std::vector<double> loud = sine(0.9, 0.2);
    levelLoudness(quiet);
    levelLoudness(loud);
    EXPECT_NEAR(rms(quiet), rms(loud), 1e-6);

    std::vector<double> click(SampleRate / 5, 0.0);
    click[100] = 0.1; // all peak, almost no energy
    levelLoudness(click);
    EXPECT_LT(peak(click), 0.9);
    EXPECT_GT(peak(click), 0.8);
}
