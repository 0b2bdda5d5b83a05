#!/usr/bin/env bash
# Cross-builds the Qt-free libraries, slabcalc (without the PDF sheet) and
# their tests for 64-bit ARM Linux into build-arm64/, with Debian's
# g++-aarch64-linux-gnu; they run under qemu-aarch64. Arguments: -D...
# options go to cmake, any other word is a target to build (default: all).
#   scripts/build-arm64.sh                   everything, tests included
#   scripts/build-arm64.sh slabcalc          one target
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
"$root/scripts/setup.sh" arm64
# The optimisation of the native build, without its debug information: these
# programs are run only by the tests, under QEMU, and -g costs a quarter of
# the compile time.
cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DBUILD_TESTING=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
  "${options[@]}" >/dev/null
cmake --build build-arm64 -j2 "${targets[@]}"
