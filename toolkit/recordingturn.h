// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

namespace toolkit {

class SoundDevice;

// One recording at a time: the lesson windows' players and the name window's
// speech take turns, so that starting a recording on one device stops the one
// another device is playing or holds paused. Feedback sounds are not
// recordings and play beside them.
void takeRecordingTurn(SoundDevice& device);

// A device going away, or replaced, gives up its turn.
void releaseRecordingTurn(SoundDevice& device);

} // namespace toolkit
