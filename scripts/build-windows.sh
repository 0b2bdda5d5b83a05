#!/usr/bin/env bash
# Cross-builds the Windows programs with MinGW-w64 into build-win64/
# (statically linked .exe files) and makes the Wine prefix their tests run
# in. Arguments: -D... options go to cmake, any other word is a target to
# build (default: all).
#   scripts/build-windows.sh                 everything, tests included
#   scripts/build-windows.sh slabcalc        one target
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
options=() targets=()
for arg in "$@"; do
  case "$arg" in
    -*) options+=("$arg") ;;
    *) targets+=(--target "$arg") ;;
  esac
done
"$root/scripts/setup.sh" windows
cmake -S . -B build-win64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DBUILD_TESTING=ON \
  "${options[@]}" >/dev/null
cmake --build build-win64 -j2 "${targets[@]}"
"$root/scripts/wine-prefix.sh"
