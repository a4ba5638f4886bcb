#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# Installs the Debian packages Hanmire needs to build, test and run.
# Idempotent and quiet: prints nothing and touches nothing when all is present.
#   --sanitizers   also clang with its sanitizer and libFuzzer run-times, and the
#                  sqlite3 shell that makes a seed record (make fuzz, make sanitize)
#   --package      also what CPack's Debian packages need (make package)
set -euo pipefail

# libqt6opengl6-dev: Qt Charts' CMake package looks for Qt's OpenGL one, which
# qt6-charts-dev does not bring in. qt6-translations-l10n: Qt's own words
# (dialogs, standard buttons) in Japanese, loaded at start-up. libespeak-ng-dev: the voice,
# in process (libespeak-ng1 brings espeak-ng-data, the Korean voice). sox: the sound
# tests' and benchmarks' compressed recordings.
packages=(
    cmake g++ make pkg-config clang-format
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev
    qt6-translations-l10n
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
    fonts-ipafont-gothic fonts-nanum
    sox
    libpng-dev libsndfile1-dev libsqlite3-dev libespeak-ng-dev nlohmann-json3-dev
    libpng16-16 libsndfile1 libsqlite3-0 libespeak-ng1
    xvfb xauth libxtst6 xdotool xclip x11-utils pulseaudio pulseaudio-utils
    dbus-daemon at-spi2-core python3-pyatspi
)
case "${1:-}" in
--sanitizers) packages+=(clang libclang-rt-14-dev llvm sqlite3) ;;
--package) packages+=(dpkg-dev) ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
