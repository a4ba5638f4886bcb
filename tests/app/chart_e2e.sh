#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# End-to-end: starts the real program on an Xvfb display whose framebuffer
# is kept in FB_DIR (xvfb-run -s "... -fbdir FB_DIR"), and lets chartprobe
# press the first chart row and watch its cells turn green, then blue.
#   chart_e2e.sh RUN_DIR CHARTPROBE FB_DIR OUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e-lib.sh"
run_dir=$1
probe=$2
fb_dir=$3
out_dir=$4

mkdir -p "$out_dir"
e2e_start "$run_dir"
"$probe" --fb "$fb_dir/Xvfb_screen0" --out-dir "$out_dir" --timeout 20000
e2e_finish "chart e2e" $?
