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

// The sample count is seconds times SampleRate, cut to a whole number; the first sample is 0.
std::vector<double> sine(double amplitude, double seconds)
{
    std::vector<double> s(std::size_t(seconds * SampleRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(2 * std::numbers::pi * 440 * double(i) / SampleRate);
    return s;
}

} // namespace

TEST(Sounds, WavFilesReadBackAsWritten)
{
    const std::string file
        = (std::filesystem::temp_directory_path() / "hanmire-sounds-test.wav").string();
    const std::vector<double> written = sine(0.5, 0.1);
    writeWav(file, written);
    const std::vector<double> read = readWav(file);
    // Removed before the checks, because a failing ASSERT returns at once and would leave the file
    // behind.
    std::remove(file.c_str());
    // Must hold before the loop, which indexes written by the length of read.
    ASSERT_EQ(read.size(), written.size());
    // Allows one step of a signed 16-bit scale, about 0.00003, for rounding.
    for (std::size_t i = 0; i < read.size(); ++i)
        ASSERT_NEAR(read[i], written[i], 1.0 / 32767) << i;
}
