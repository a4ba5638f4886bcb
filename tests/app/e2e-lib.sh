# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# Sourced by the end-to-end scripts, which run under xvfb-run: starts the real
# program from its run folder on the X display and ends it afterwards.
#   e2e_start RUN_DIR     cd there, launch ./hanmire with settings of its own
#                         (a new XDG_CONFIG_HOME holding only the sound
#                         server's client settings, so that a display scale
#                         saved by whoever runs the tests moves no window);
#                         sets e2e_pid and e2e_start_ns (the launch time,
#                         CLOCK_REALTIME ns)
#   e2e_finish NAME RC    fails when the program ended by itself, ends it,
#                         and exits with RC (or 1)
#   e2e_own_settings DIR  makes DIR the settings folder (XDG_CONFIG_HOME)
#                         and DIR/data the data folder (XDG_DATA_HOME, where
#                         the practice record goes), while sound clients
#                         still find the running server:
#                         its socket and cookie are named outright, since
#                         PulseAudio refuses a linked client folder

e2e_own_settings() {
    local server cookie="${XDG_CONFIG_HOME:-$HOME/.config}/pulse/cookie"
    server=$(pactl info 2>/dev/null | sed -n 's/^Server String: //p')
    if [ -n "$server" ]; then
        case "$server" in /*) server="unix:$server" ;; esac
        export PULSE_SERVER=$server
    fi
    [ -f "$cookie" ] && export PULSE_COOKIE=$cookie
    export XDG_CONFIG_HOME=$1 XDG_DATA_HOME=$1/data
}

e2e_start() {
    cd "$1" || exit 2
    export QT_QPA_PLATFORM=xcb
    e2e_config=$(mktemp -d)
    e2e_own_settings "$e2e_config"
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
    e2e_start_ns=$(date +%s%N)
    ./hanmire &
    e2e_pid=$!
}

e2e_finish() {
    local rc=$2
    if ! kill -0 "$e2e_pid" 2>/dev/null; then
        echo "$1: the program ended by itself" >&2
        rc=1
    fi
    kill "$e2e_pid" 2>/dev/null
    wait "$e2e_pid" 2>/dev/null
    rm -rf "$e2e_config"
    exit "$rc"
}
