// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

namespace toolkit {

// One pass of message processing inside a handler: dispatches the pending
// events, or, when there are none, sleeps until the next event arrives or
// maxSleepMs have passed, whichever comes first, and dispatches what came.
// Unlike a nested QEventLoop it does not return early when the application is
// told to quit: the quit takes effect when the main loop runs again.
void processEventsOrSleep(int maxSleepMs);

} // namespace toolkit
