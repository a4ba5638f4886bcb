// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <cstdint>

class QLabel;

namespace lesson {

// Waits more than ms milliseconds of the tick counter while dispatching
// window messages, so other handlers (or this one again) may run to their end
// inside the wait. At least one pass of message processing happens; the wait
// ends at the first check after the time has passed, also across the
// counter's wrap. Between passes it sleeps until the next event or the
// deadline. QCoreApplication::quit() does not shorten it, but the learner's
// request to quit (toolkit::requestQuit) does: a wait running then ends after
// its current pass, and later ones return at once, processing nothing.
void WaitMs(std::uint32_t ms);

// Shows the verdict: "正解！" in green or "間違い！" in red. Its sound is the
// question state's, which plays it through the window's LessonSound.
void showVerdictText(QLabel* label, bool right);

} // namespace lesson
