#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# A learner's run, end to end: starts the real program on an X display with
# a PulseAudio null sink as its sound output and the accessibility bus on,
# walks it with learner_walk.py (every page, a demonstration, a quiz question
# and answer, a word, a chart row, a name, a similar-words row, the card page,
# 第２課 opened by its access key with a word, a chart row, a パッチム syllable,
# a card, a demonstration and its three quizzes, the font window, help, about,
# the own-name window, 復習 with the question missed on the quiz page due at once
# and answered there, 学習の記録, 書いてみよう with ㄱ and 가 written and a
# reversed ㅏ refused, 読んでみよう with a sentence pasted, its said forms read
# and a word heard, quit), quits it with
# twenty chart rows queued and checks that it ends at once, then runs it on
# four damaged copies of the run folder (missing font file, missing picture,
# missing recording, corrupt WAV) and checks that each gives its error box and
# the program goes on. Screenshots of every step go to OUT_DIR; sound that
# reached the null sink is recorded from its monitor and measured.
#
#   xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- \
#       bash learner_e2e.sh RUN_DIR E2ESHOT OUT_DIR [lesson2-pages|reading]
#
# With lesson2-pages it only saves each page of 第２課 as it first opens, in
# OUT_DIR/lesson2-pages/lesson2-NN-NAME.png (`make page-shots` copies them
# into docs/pages/). With reading it walks 読んでみよう alone, for its
# screenshots (docs/reading*.png).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
run_dir=$(cd "$1" && pwd)
shot_tool=$(realpath "$2")
out_dir=$3
mkdir -p "$out_dir"
out_dir=$(cd "$out_dir" && pwd)
rm -rf "${out_dir:?}"/*

if ! bash "$here/../../tools/start-sound-server.sh"; then
    echo "learner run: no sound server" >&2
    exit 1
fi
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Settings of its own: a display scale saved by whoever runs the walk would
# move the windows; the sound server is still found.
source "$here/e2e-lib.sh"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
e2e_own_settings "$config"
# A practice record of its own too, never the learner's.
export XDG_DATA_HOME="$config/data"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
walker=(/usr/bin/python3 "$here/learner_walk.py")
only=${4:-}

# Sound: everything the null sink plays, as 16-bit mono at 22050 Hz.
parec -d nullsink.monitor --format=s16le --rate=22050 --channels=1 >"$out_dir/nullsink.raw" &
recorder=$!

# run_case NAME FOLDER SCENARIO: starts the program in FOLDER and walks it.
failures=0
run_case() {
    local name=$1 folder=$2 scenario=$3
    echo "== $name"
    mkdir -p "$out_dir/$name"
    (cd "$folder" && exec ./hanmire) &
    local pid=$!
    local started=$SECONDS
    "${walker[@]}" "$scenario" "$shot_tool" "$out_dir/$name"
    local rc=$?
    # The walk ends the program through its menu; give it a moment to exit.
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "  the program was still running after the walk: ended"
        kill "$pid"
        rc=1
    fi
    wait "$pid"
    local code=$?
    echo "  exit code $code, $((SECONDS - started)) s"
    [ "$code" -eq 0 ] || rc=1
    if [ "$rc" -ne 0 ]; then
        echo "  FAILED: $name"
        failures=$((failures + 1))
    fi
}

# damaged NAME: a copy of the run folder (hard links, so that removing or
# replacing a file leaves the build's run folder untouched).
damaged() {
    local folder="$out_dir/folders/$1"
    mkdir -p "$out_dir/folders"
    cp -al "$run_dir" "$folder"
    echo "$folder"
}

if [ "$only" = lesson2-pages ]; then
    kill "$recorder" 2>/dev/null
    wait "$recorder" 2>/dev/null
    rm -f "$out_dir/nullsink.raw"
    run_case lesson2-pages "$run_dir" lesson2-pages
    [ "$failures" -eq 0 ]
    exit
fi

if [ "$only" = reading ]; then
    kill "$recorder" 2>/dev/null
    wait "$recorder" 2>/dev/null
    rm -f "$out_dir/nullsink.raw"
    run_case reading "$run_dir" reading
    [ "$failures" -eq 0 ]
    exit
fi

run_case walk "$run_dir" walk
run_case quit-with-rows "$run_dir" quit-with-rows

folder=$(damaged missing-font)
rm "$folder/Data/HnglFont.txt"
run_case missing-font "$folder" missing-font

folder=$(damaged missing-picture)
rm "$folder/Images/a_1.bmp"
run_case missing-picture "$folder" missing-picture

folder=$(damaged missing-recording)
rm "$folder/Sounds/qai.wav"
run_case missing-recording "$folder" missing-recording

folder=$(damaged corrupt-wav)
rm "$folder/Sounds/qeoi.wav"
# A RIFF WAVE header whose format chunk is cut short, then noise.
{ printf 'RIFF\x24\x10\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00'; head -c 4096 /dev/urandom; } \
    >"$folder/Sounds/qeoi.wav"
run_case corrupt-wav "$folder" corrupt-wav
rm -rf "$out_dir/folders"

kill "$recorder" 2>/dev/null
wait "$recorder" 2>/dev/null
# The loudest sample and the seconds of sound above a whisper.
read -r peak loud < <(/usr/bin/python3 - "$out_dir/nullsink.raw" <<'EOF'
import array, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
loud = sum(1 for s in samples if abs(s) > 300)
print(max((abs(s) for s in samples), default=0), "%.1f" % (loud / 22050))
EOF
)
echo "== sound at the null sink: peak $peak of 32767, ${loud} s above a whisper"
if [ "${peak:-0}" -lt 1000 ]; then
    echo "FAILED: no sound reached the null sink"
    failures=$((failures + 1))
fi
rm -f "$out_dir/nullsink.raw"
echo "== $failures failed"
[ "$failures" -eq 0 ]
