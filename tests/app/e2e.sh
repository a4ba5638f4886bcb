#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# End-to-end: starts the real program from its run folder on an X server
# (run under xvfb-run), lets screenprobe watch the screen and take a
# screenshot, then ends the program.
#   e2e.sh RUN_DIR SCREENPROBE SCREENSHOT.png
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e-lib.sh"
run_dir=$1
probe=$2
shot=$3

e2e_start "$run_dir"
"$probe" --since-ns "$e2e_start_ns" --out "$shot" --timeout 20000 --settle 1500
e2e_finish e2e $?
