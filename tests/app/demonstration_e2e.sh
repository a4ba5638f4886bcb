#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# End-to-end: starts the real program from its run folder on an X server (run
# under xvfb-run), waits for its lesson window with screenprobe, clicks the
# description button of ㅏ on 単母音字 with the real pointer and lets demoprobe
# watch the demonstration picture frame by frame.
#   demonstration_e2e.sh RUN_DIR SCREENPROBE DEMOPROBE OUT_DIR
set -uo pipefail
run_dir=$1
screenprobe=$2
demoprobe=$3
out=$4

if ! command -v xdotool >/dev/null; then
    echo "demonstration e2e: xdotool is missing (tools/install-deps.sh installs it)" >&2
    exit 1
fi
mkdir -p "$out"
cd "$run_dir" || exit 2
export QT_QPA_PLATFORM=xcb
start=$(date +%s%N)
./hanmire &
pid=$!
"$screenprobe" --since-ns "$start" --out "$out/start.png" --timeout 20000 --settle 1000 >/dev/null
rc=$?
if [ $rc -eq 0 ]; then
    # Without a window manager the lesson window's pages start at (202, 70) on
    # the screen: Button1 spans (56, 48) 204 x 25 of the page, ImageBox stands
    # at (376, 104).
    "$demoprobe" --button 360,130 --picture 578,174 --stem a --out "$out"
    rc=$?
fi
if ! kill -0 "$pid" 2>/dev/null; then
    echo "demonstration e2e: the program ended by itself" >&2
    rc=1
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit $rc
