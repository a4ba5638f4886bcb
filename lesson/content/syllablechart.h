// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/chart.h"

#include <array>

namespace lesson::content {

// 反切表（前半） and 反切表（後半）: the fourteen consonants, seven to a page, over
// the eight simple vowels; each cell built from its row's lead byte and its
// column's byte.
extern const std::array<ChartPage, 2> Lesson1Charts;

} // namespace lesson::content
