// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <string_view>
#include <vector>

namespace assetgen {

// A point of a stroke's centre line, as a fraction of the letter's bounding
// box: x from its left edge, y from its top.
struct StrokePoint
{
    double x;
    double y;
};

// A stroke in writing order and direction: the pen goes from the first point
// to the last.
using Stroke = std::vector<StrokePoint>;

struct LetterStrokes
{
    const char* stem;
    std::vector<Stroke> strokes; // in writing order
};

// The 22 letters of the lesson, vowels first.
const std::vector<LetterStrokes>& strokeTable();

// Strokes of the letter with this stem; throws std::out_of_range when none.
const std::vector<Stroke>& strokesOf(std::string_view stem);

} // namespace assetgen
