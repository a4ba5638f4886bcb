// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Reseeds the pseudo-random generator from the time of day, to the millisecond.
void Randomize();

// A pseudo-random integer from 0 to bound - 1, each value equally likely.
// bound must be at least 1.
std::int32_t Random(std::int32_t bound);

// Replaces the generator behind Random (tests choose the numbers); Randomize
// then leaves the replacement alone. An empty function restores the real
// generator. Returns the previous replacement.
using RandomPick = std::function<std::int32_t(std::int32_t bound)>;
RandomPick setRandomPick(RandomPick pick);

} // namespace platform
