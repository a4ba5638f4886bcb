#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# End-to-end: starts the real program from its run folder on an X server (run
# under xvfb-run), waits for its lesson window with screenprobe, then lets
# demoprobe click the description button of ㅏ on 単母音字 with the real
# pointer and watch the demonstration picture frame by frame.
#   demonstration_e2e.sh RUN_DIR SCREENPROBE DEMOPROBE OUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e-lib.sh"
run_dir=$1
screenprobe=$2
demoprobe=$3
out=$4

mkdir -p "$out"
e2e_start "$run_dir"
"$screenprobe" --since-ns "$e2e_start_ns" --out "$out/start.png" --timeout 20000 --settle 1000 \
    >/dev/null
rc=$?
if [ $rc -eq 0 ]; then
    # Without a window manager the lesson window's pages start at (202, 70) on
    # the screen: Button1 spans (56, 48) 204 x 25 of the page, ImageBox stands
    # at (376, 104).
    "$demoprobe" --button 360,130 --picture 578,174 --stem a --out "$out"
    rc=$?
fi
e2e_finish "demonstration e2e" $rc
