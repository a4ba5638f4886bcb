// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <type_traits>
#include <utility>

namespace testsupport {

// Swaps one of the program's replaceable hooks (the tick source, the random
// pick, the error box presenter, the feedback sound player, the start-up
// observer) for the life of a scope, and puts back whatever was there before,
// however the scope ends, so that no test leaves its fake to the next.
// Example:
//     std::uint64_t now = 0;
//     testsupport::ScopedHook clock(platform::setTickSource, [&] { return now; });
template <typename Hook> class ScopedHook
{
public:
    using Setter = Hook (*)(Hook);

    ScopedHook(Setter set, std::type_identity_t<Hook> replacement)
        : m_set(set)
        , m_previous(set(std::move(replacement)))
    { }
    ~ScopedHook() { m_set(std::move(m_previous)); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

    // Puts in another replacement; the destructor still restores the hook
    // that was there before this guard.
    void replace(std::type_identity_t<Hook> replacement) { m_set(std::move(replacement)); }

private:
    Setter m_set;
    Hook m_previous;
};

template <typename Hook> ScopedHook(Hook (*)(Hook), std::type_identity_t<Hook>) -> ScopedHook<Hook>;

} // namespace testsupport
