#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# Runs every libFuzzer target of a fuzz build for a while, one after the other,
# seeded from the shipped files, and prints executions and coverage per target.
#   fuzz/run.sh BUILD_DIR [SECONDS_EACH]
# Corpora grow in BUILD_DIR/fuzz-work/corpus/<target>, findings land in
# BUILD_DIR/fuzz-work/findings/ (absolute paths: the targets change their
# current directory). Exits non-zero when any target found a fault.
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-300}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work="$build/fuzz-work"
run="$build/run"
mkdir -p "$work/findings"

# The first lines only; unlike head it reads all its input, so the writer
# never dies of a closed pipe (which pipefail would turn into a failure).
first() { awk -v n="$1" 'NR <= n'; }

# The smallest few files of a kind, as seeds.
smallest() { # folder pattern count
    find "$1" -maxdepth 1 -type f -iname "$2" -printf '%s %p\n' 2>/dev/null | sort -n | first "$3" | cut -d' ' -f2-
}

seed() { # target seed-dir
    local files=()
    case "$1" in
    fuzz_hangulfont) files=("$source_dir/data/HnglFont.txt") ;;
    fuzz_vocabulary | fuzz_textfile) files=("$source_dir/data/Verbs.txt" "$source_dir/data/N4Noun.txt") ;;
    fuzz_bitmap) mapfile -t files < <(smallest "$run/Images" '*.bmp' 6) ;;
    fuzz_wav*) mapfile -t files < <(smallest "$run/Sounds" '*.wav' 4) ;;
    fuzz_assetpath)
        # Every file of the run folder, written as the tables write paths.
        (cd "$run" && find Data Images Sounds -type f | first 400) | while read -r path; do
            printf '%s' "${path//\//\\}" >"$2/$(printf '%s' "$path" | md5sum | cut -c1-16)"
        done
        ;;
    fuzz_record)
        # A record as the first version of its schema made it, with a few rows.
        if command -v sqlite3 >/dev/null; then
            sqlite3 "$2/record.sqlite" <"$source_dir/tests/practice/data/record-v1.sql"
            sqlite3 "$2/record.sqlite" "INSERT INTO items VALUES (1, 'syllable', '가', 0, 0);
                INSERT INTO cards (item_id, side, state, due, stability, difficulty, last_review)
                    VALUES (1, 'listening', 2, 86400000, 2.3, 5.1, 0);
                INSERT INTO questions VALUES (1, 'quiz', 1, 0);
                INSERT INTO answers VALUES (1, 1, 1, 1, 'same-quiz', 1, 900, 900);
                PRAGMA user_version = 1;"
        fi
        printf 'SQLite format 3\0' >"$2/header"
        ;;
    fuzz_pronounce)
        # Words that meet the lexicon, the ㅎ and double-final rules, a
        # bound noun after the adnominal -ㄹ, and text around Hangul.
        printf '맛있어요 할 것을 닭갈비' >"$2/words"
        printf '디귿이 않네 꽃잎, CD를 3개' >"$2/mixed"
        grep -v '^#' "$source_dir/data/pronounce/words.tsv" | cut -f1 | first 40 | tr '\n' ' ' >"$2/common"
        ;;
    fuzz_codedtext)
        printf '\xAE\xB0\xC8_\xC2\xCC' >"$2/hangeul"
        printf '_\xB0 _\xB1 _\xB2' >"$2/fontrow"
        ;;
    fuzz_strokematcher)
        # ㅇ drawn as a loop from the top and 가's first stroke, in 16-bit
        # hundredths of a pixel of the 300-pixel cell.
        printf '\x00\x00\x00\x98\x3a\xa0\x0f\x70\x17\x98\x3a\x98\x3a\x90\x65\xc0\x5d\x98\x3a\x98\x3a\xa0\x0f' >"$2/loop"
        printf '\x07\x00\x00\xb8\x0b\xc4\x09\x98\x3a\xc4\x09\xb8\x0b\xf0\x55' >"$2/ga"
        ;;
    esac
    [ ${#files[@]} -gt 0 ] && cp "${files[@]}" "$2/" || true
}

status=0
summary=()
for exe in "$build"/fuzz/fuzz_*; do
    [ -x "$exe" ] && [ -f "$exe" ] || continue
    target=$(basename "$exe")
    corpus="$work/corpus/$target"
    seeds="$work/seeds/$target"
    rm -rf "$seeds"
    mkdir -p "$corpus" "$seeds"
    seed "$target" "$seeds"
    log="$work/$target.log"
    echo "== $target: ${seconds} s"
    if ! "$exe" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$work/findings/$target-" "$corpus" "$seeds" >"$log" 2>&1; then
        status=1
        echo "!! $target found a fault; see $log" >&2
        grep -m1 -E 'ERROR|runtime error|deadly signal|timeout' "$log" >&2 || tail -n 20 "$log" >&2
    fi
    runs=$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+$' || echo 0)
    cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1 || true)
    summary+=("$(printf '%-18s %12s executions  %s  corpus %s' "$target" "$runs" "${cov:-cov: ?}" \
        "$(find "$corpus" -type f | wc -l)")")
done
printf '%s\n' "${summary[@]}"
exit $status
