#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# Starts a PulseAudio server whose default output is a null sink, so that the
# real-playback test has an audio device on a machine without a sound card.
# A server that already runs is kept and given the null sink if it lacks one.
set -euo pipefail

if ! pactl info >/dev/null 2>&1; then
    # As root PulseAudio warns that it is meant for a user session; it runs all the same.
    pulseaudio -D --exit-idle-time=-1 --disallow-exit 2>/dev/null
    for _ in $(seq 50); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
fi
if ! pactl list short sinks | grep -q nullsink; then
    pactl load-module module-null-sink sink_name=nullsink >/dev/null
fi
pactl set-default-sink nullsink
