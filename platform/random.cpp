// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "platform/random.h"

#include <chrono>
#include <random>
#include <utility>

namespace platform {
namespace {

std::mt19937& engine()
{
    static std::mt19937 instance;
    return instance;
}

RandomPick& replacement()
{
    static RandomPick instance;
    return instance;
}

} // namespace

void Randomize()
{
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    engine().seed(static_cast<std::mt19937::result_type>(now));
}

std::int32_t Random(std::int32_t bound)
{
    if (replacement())
        return replacement()(bound);
    // A distribution, not a modulo: every value equally likely.
    return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(engine());
}

RandomPick setRandomPick(RandomPick pick)
{
    return std::exchange(replacement(), std::move(pick));
}

} // namespace platform
