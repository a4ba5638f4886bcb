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

// The learner's request to quit, noted by the main window when it closes.
// From then on the lesson's waits return at once and no recording or feedback
// sound starts, so that handlers caught in nested waits (a chart row pressed
// during another's wait) run to their ends in a moment and the main loop, and
// with it the program, ends soon after, silent. It is never withdrawn while
// the program runs.
void requestQuit();
bool quitRequested();
// Forgets the request: tests run one main window after another in a process.
void forgetQuitRequest();

} // namespace toolkit
