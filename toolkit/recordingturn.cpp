// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/recordingturn.h"

#include "toolkit/sounddevice.h"

namespace toolkit {
namespace {

// Points, without owning it, to the device that last took the turn; a device must release before
// it is destroyed, or the next take would query a dangling pointer.
SoundDevice* holder = nullptr;

} // namespace

void takeRecordingTurn(SoundDevice& device)
{
    if (holder && holder != &device) {
        const SoundDevice::State state = holder->state();
        if (state == SoundDevice::State::Playing || state == SoundDevice::State::Paused)
            holder->stop();
    }
    holder = &device;
}

void releaseRecordingTurn(SoundDevice& device)
{
    // A device that has already lost its turn must not clear its successor's.
    if (holder == &device)
        holder = nullptr;
}

} // namespace toolkit
