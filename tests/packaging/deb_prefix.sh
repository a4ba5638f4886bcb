#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# Builds the Debian package from a build tree as `cmake --build . --target
# package` would, whatever CMAKE_INSTALL_PREFIX the tree has (the default is
# /usr/local), and checks with dpkg-deb that every file it holds goes under
# /usr and none under /usr/local. Compression, stripping and the library
# dependencies are left out: they do not move files and take most of the time.
#   deb_prefix.sh BUILD_DIR
set -uo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

grep -m1 '^CMAKE_INSTALL_PREFIX' "$build/CMakeCache.txt"
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" \
    -D CPACK_DEBIAN_COMPRESSION_TYPE=none -D CPACK_STRIP_FILES=OFF \
    -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
fi
deb=$(ls "$out"/hanmire_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' >"$out/files"
echo "$(wc -l <"$out/files") entries in $(basename "$deb")"

failures=0
outside=$(grep -v -e '^\./usr/' -e '^\./$' "$out/files")
local_files=$(grep '^\./usr/local' "$out/files")
if [ -n "$outside" ] || [ -n "$local_files" ]; then
    echo "files outside /usr or under /usr/local:"
    printf '%s\n' $outside $local_files | head -20
    failures=1
fi
for expected in ./usr/bin/hanmire ./usr/share/hanmire/Data/HnglFont.txt \
    ./usr/share/applications/org.hanmire.Hanmire.desktop; do
    grep -qx "$expected" "$out/files" || { echo "missing: $expected"; failures=1; }
done
[ "$failures" -eq 0 ] && echo "every file under /usr"
exit "$failures"
