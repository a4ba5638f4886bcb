// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <cstdint>
#include <string>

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

// Closes the replay player's recording, opens the one at path
// ("Sounds\a.wav") and starts it; returns without waiting. Throws
// platform::DeviceError when it cannot be opened, the old recording already
// closed. Once quitting is requested it does nothing (the player refuses).
void PlaySoundFile(const std::string& path);

// Starts "Sounds\Tada.wav" without waiting and shows "正解！" in green.
void ShowCorrect(QLabel* label);
// Starts "Sounds\Chord.wav" without waiting and shows "間違い！" in red.
void ShowWrong(QLabel* label);
// Shows the verdict as ShowCorrect or ShowWrong do, without its sound (the
// question state starts that).
void showVerdictText(QLabel* label, bool right);

} // namespace lesson
