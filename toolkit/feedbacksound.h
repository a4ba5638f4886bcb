// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <functional>
#include <string>

namespace toolkit {

// Starts a short sound at an asset path ("Sounds\Tada.wav") without waiting,
// beside the replay player, which it leaves alone; a newer feedback sound cuts
// off an older one. A file that is missing or cannot be played gives a short
// built-in tone instead; nothing is raised. Once quitting is requested
// (toolkit::requestQuit) nothing starts.
void playFeedbackSound(const std::string& tablePath);

// Replaces what playFeedbackSound does (tests record the paths). Returns the
// previous player; an empty function restores the real sound.
using FeedbackSoundPlayer = std::function<void(const std::string& tablePath)>;
FeedbackSoundPlayer setFeedbackSoundPlayer(FeedbackSoundPlayer player);

} // namespace toolkit
