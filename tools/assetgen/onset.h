// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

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

} // namespace assetgen
