// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "platform/tickclock.h"

#include <chrono>
#include <utility>

namespace platform {
namespace {

// Supplies a 32-bit millisecond tick count, from a replaceable function when one is set and from
// the steady clock otherwise. Both public functions share one function-local static source.
std::uint64_t steadyMilliseconds()
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

MillisecondSource& source()
{
    static MillisecondSource instance;
    return instance;
}

} // namespace

std::uint32_t GetTickCount()
{
    const std::uint64_t ms = source() ? source()() : steadyMilliseconds();
    // Keeps the low 32 bits: a count of 2^32 + 5 returns 5.
    return static_cast<std::uint32_t>(ms);
}

MillisecondSource setTickSource(MillisecondSource replacement)
{
    return std::exchange(source(), std::move(replacement));
}

} // namespace platform
