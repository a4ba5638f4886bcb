// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/processend.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define HANMIRE_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define HANMIRE_LEAK_CHECK 1
#endif
#endif

#ifdef HANMIRE_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace toolkit {

void endProcess(int code)
{
    std::fflush(nullptr);
#ifdef HANMIRE_LEAK_CHECK
    // Ends the process itself, with its own code, when it finds a leak.
    __lsan_do_leak_check();
#endif
    std::_Exit(code);
}

} // namespace toolkit
