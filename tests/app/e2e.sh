#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# End-to-end: starts the real program from its run folder on an X server
# (run under xvfb-run), lets screenprobe watch the screen and take a
# screenshot, then ends the program.
#   e2e.sh RUN_DIR SCREENPROBE SCREENSHOT.png
set -uo pipefail
run_dir=$1
probe=$2
shot=$3

cd "$run_dir" || exit 2
export QT_QPA_PLATFORM=xcb
start=$(date +%s%N)
./hanmire &
pid=$!
"$probe" --since-ns "$start" --out "$shot" --timeout 20000 --settle 1500
rc=$?
if ! kill -0 "$pid" 2>/dev/null; then
    echo "e2e: the program ended by itself" >&2
    rc=1
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit $rc
