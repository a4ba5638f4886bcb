// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// A millisecond clock: any monotonic count of milliseconds. Only differences
// matter, so the origin is free and the count may start anywhere.
using MillisecondSource = std::function<std::uint64_t()>;

// The system tick counter: milliseconds from a monotonic clock, truncated to
// 32 bits, so it wraps from 2^32 - 1 to 0 about every 49.7 days. Callers
// compare ticks by unsigned subtraction: (GetTickCount() - start) is the time
// elapsed even across the wrap.
std::uint32_t GetTickCount();

// Replaces the clock behind GetTickCount (tests start it just before the wrap
// or step it by hand). An empty source restores the steady clock. Returns the
// previous source.
MillisecondSource setTickSource(MillisecondSource source);

} // namespace platform
