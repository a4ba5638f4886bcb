#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# End-to-end, on a 1280 x 1024 X screen (run under xvfb-run with -noreset, so
# that the desktop scale set on the root window stays): the program's windows
# as the X server and a window manager see them, driven with the keyboard.
#   1. At a scale of 1: the help window (Ctrl+H) and the about box (Alt+H, A)
#      are dialogs transient for the main window (WM_TRANSIENT_FOR), so that a
#      window manager keeps them over it without task-bar entries of their
#      own; Esc closes the help window.
#   2. 300% does not fit the screen: Menu > 表示の大きさ > 300% (Alt+M, S, 3)
#      is greyed, asks nothing and saves nothing.
#      Menu > 表示の大きさ > 200% (Alt+M, S, 2) is saved in
#      $XDG_CONFIG_HOME/hanmire/hanmire.conf, and "start again now" (Enter)
#      ends the program and starts it anew at a scale of 2, where the main
#      and help windows (at twice their size) and the about box stand inside
#      the screen; the font window's Hangul (Alt+H, F, then its first button)
#      is drawn in whole 2 x 2 pixels.
#   3. QT_SCALE_FACTOR=1 in the environment wins over the saved 200%; at
#      QT_SCALE_FACTOR=3 the main window is fitted into the screen (its
#      lesson window scrolls, which the lesson tests check).
#   4. On a 125% desktop (Xft.dpi 120) the saved 200% gives a scale of 2, not
#      2.5, and the Hangul is drawn in whole 2 x 2 pixels.
# Each program is ended through its menu (Alt+M, X).
#   windows_e2e.sh RUN_DIR SCALEPROBE OUT_DIR
set -uo pipefail
run_dir=$(cd "$1" && pwd)
probe=$(realpath "$2")
out_dir=$3
mkdir -p "$out_dir"
out_dir=$(cd "$out_dir" && pwd)
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
cd "$run_dir" || exit 2

failures=0
check() { # check WHAT COMMAND...: runs the command, reports and counts a failure
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}

# window NAME-REGEX: the id of the shown window whose title matches, within 15 s.
window() {
    local id
    for _ in $(seq 150); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$id" ] && echo "$id" && return 0
        sleep 0.1
    done
    echo "no shown window named $1" >&2
    return 1
}

# geometry ID: "x y width height" of the window on the screen.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

inside_screen() { # inside_screen ID
    local x y w h
    read -r x y w h < <(geometry "$1")
    echo "  window $1 at ($x, $y) $w x $h"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ]
}

fitted_at_3() { # fitted_at_3 ID: inside the screen but for the rounding of
    # its logical size (1280 / 3 is no whole number): at most 2 pixels over
    local x y w h
    read -r x y w h < <(geometry "$1")
    echo "  window $1 at ($x, $y) $w x $h"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1282 ] && [ $((y + h)) -le 1026 ]
}

height_is() { # height_is ID HEIGHT
    local x y w h
    read -r x y w h < <(geometry "$1")
    echo "  height $h (expected $2)"
    [ "$h" -eq "$2" ]
}

no_window() { # no_window NAME-REGEX: none such shows within 2 s
    for _ in $(seq 20); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 1
        sleep 0.1
    done
    return 0
}

width_is() { # width_is ID WIDTH
    local x y w h
    read -r x y w h < <(geometry "$1")
    echo "  width $w (expected $2)"
    [ "$w" -eq "$2" ]
}

transient_for() { # transient_for ID PARENT: WM_TRANSIENT_FOR names PARENT
    local hint
    hint=$(xprop -id "$1" WM_TRANSIENT_FOR)
    echo "  $hint"
    [ "$(printf '%d' "${hint##* }" 2>/dev/null)" = "$2" ]
}

is_dialog() { # is_dialog ID: the window type a window manager reads
    xprop -id "$1" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG
}

closed() { # closed ID: unmapped or destroyed within 5 s
    for _ in $(seq 50); do
        xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable" || return 0
        sleep 0.1
    done
    return 1
}

keys() { # keys ID KEY...: the window takes the keyboard focus, then the keys
    local id=$1
    shift
    [ -n "$id" ] || return 1
    xdotool windowfocus --sync "$id"
    sleep 0.3
    xdotool key --delay 150 "$@"
    sleep 0.5
}

ended() { # ended PID: the process is gone within 10 s
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# quit MAIN-ID PID: Menu > 終了 with its access keys; the program must end.
quit() {
    keys "$1" alt+m x
    if ! ended "$2"; then
        echo "FAILED: Alt+M, X did not end the program"
        kill "$2"
        failures=$((failures + 1))
    fi
}

# crisp MAIN-ID NAME: opens the font window (Help > フォントの表示, Alt+H, F),
# which takes the place of the maximised lesson window, presses its first
# button (at (45, 79) in the main window at a scale of 1) and checks that the
# syllables it draws with the bitmap font, in (112, 64) 288 x 296, are drawn
# in whole 2 x 2 pixels.
crisp() {
    local x y w h
    read -r x y w h < <(geometry "$1")
    keys "$1" alt+h f
    xdotool mousemove $((x + 90)) $((y + 158)) click 1
    sleep 1
    "$probe" --out "$out_dir/$2.png" --area "$((x + 224)),$((y + 128)),576,592" --factor 2
}

echo "== scale 1: transient dialogs"
./hanmire &
pid=$!
main=$(window "^Hanmire") || exit 1
keys "$main" ctrl+h
help=$(window "^Help")
check "the help window is a dialog" is_dialog "$help"
check "the help window is transient for the main window" transient_for "$help" "$main"
keys "$help" Escape
check "Esc closes the help window" closed "$help"
keys "$main" alt+h a
about=$(window "ﾊﾞｰｼﾞｮﾝ情報")
check "the about box is a dialog" is_dialog "$about"
check "the about box is transient for the main window" transient_for "$about" "$main"
keys "$about" Return
check "Enter closes the about box" closed "$about"

echo "== 300% greyed: it does not fit the screen"
keys "$main" alt+m s 3
check "300% asks nothing" no_window "^Tolvane112"
check "and saves nothing" test ! -e "$config/hanmire/hanmire.conf"
keys "$main" Escape Escape

echo "== 200% chosen with the keyboard, started again"
keys "$main" alt+m s 2
question=$(window "^Tolvane112")
check "the choice is saved" grep -qx "scale=200" "$config/hanmire/hanmire.conf"
keys "$question" Return
check "the program ends for its new start" ended "$pid"
wait "$pid"
check "with exit code 0" test $? -eq 0
main=$(window "^Hanmire") || exit 1
pid=$(xdotool getwindowpid "$main")
echo "  started again as process $pid"
check "the main window stands inside the screen" inside_screen "$main"
check "at twice its size" width_is "$main" $((2 * 559))
check "and twice its height, nothing cut off" height_is "$main" $((2 * 414))
keys "$main" ctrl+h
help=$(window "^Help")
check "the help window stands inside the screen" inside_screen "$help"
check "at twice its size" width_is "$help" $((2 * 416))
keys "$help" Escape
keys "$main" alt+h a
about=$(window "ﾊﾞｰｼﾞｮﾝ情報")
check "the about box stands inside the screen" inside_screen "$about"
keys "$about" Return
closed "$about"
check "the Hangul is drawn in whole 2 x 2 pixels" crisp "$main" scale200
quit "$main" "$pid"

echo "== QT_SCALE_FACTOR=1 in the environment"
QT_SCALE_FACTOR=1 ./hanmire &
pid=$!
main=$(window "^Hanmire") || exit 1
check "the environment's scale wins over the saved 200%" width_is "$main" 559
quit "$main" "$pid"
wait "$pid"
QT_SCALE_FACTOR=3 ./hanmire &
pid=$!
main=$(window "^Hanmire") || exit 1
check "at 300% the main window is fitted into the screen" fitted_at_3 "$main"
quit "$main" "$pid"
wait "$pid"

echo "== 200% on a 125% desktop"
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t120\n')"
./hanmire &
pid=$!
main=$(window "^Hanmire") || exit 1
check "the scale is 2, not 2.5" width_is "$main" $((2 * 559))
check "the main window stands inside the screen" inside_screen "$main"
sleep 1
check "the Hangul is drawn in whole 2 x 2 pixels" crisp "$main" desktop125-scale200
quit "$main" "$pid"
wait "$pid"
xprop -root -remove RESOURCE_MANAGER

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
