#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# The 学習の記録 window as a screen reader reads it: the probe shows the window
# on each of its pages in turn over a record with some history, and
# progress_atspi.py reads it through the accessibility bus.
#
#   xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- \
#       bash progress_atspi.sh PROBE FONT_FILE OUT_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
probe=$1
font=$2
out_dir=$3
mkdir -p "$out_dir"
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
failures=0
for tab in 0 1 2 3; do
    echo "== page $tab"
    "$probe" "$font" "$out_dir/record-$tab" --tab "$tab" &
    pid=$!
    /usr/bin/python3 "$here/progress_atspi.py" "$tab" || failures=$((failures + 1))
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
done
[ "$failures" -eq 0 ]
