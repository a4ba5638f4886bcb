#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# End-to-end: starts the real program on an Xvfb display whose framebuffer
# is kept in FB_DIR (xvfb-run -s "... -fbdir FB_DIR"), and lets chartprobe
# press the first chart row and watch its cells turn green, then blue.
#   chart_e2e.sh RUN_DIR CHARTPROBE FB_DIR OUT_DIR
set -uo pipefail
run_dir=$1
probe=$2
fb_dir=$3
out_dir=$4

mkdir -p "$out_dir"
cd "$run_dir" || exit 2
export QT_QPA_PLATFORM=xcb
./hanmire &
pid=$!
"$probe" --fb "$fb_dir/Xvfb_screen0" --out-dir "$out_dir" --timeout 20000
rc=$?
if ! kill -0 "$pid" 2>/dev/null; then
    echo "chart e2e: the program ended by itself" >&2
    rc=1
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit $rc
