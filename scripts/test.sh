#!/usr/bin/env bash
# Sets up, builds and runs every test.
#
# Then it builds the Qt-free programs again with the x87 arithmetic in
# software and compares their output with the first build's
# (scripts/test-software-extended.sh: build-soft/), it cross-builds the
# Windows programs and runs their tests under Wine
# (scripts/test-windows.sh: build-win64/), the ARM64 Linux ones under QEMU
# (scripts/test-arm64.sh: build-arm64/), and it builds the web page and
# tests it in headless Chromium (scripts/test-web.sh: build-web/).
#
# With CI=true, or with --all, it goes on to
#  - build everything again in build-asan/ with AddressSanitizer and
#    UndefinedBehaviorSanitizer (clang, no optimisation: it builds in half
#    the time GCC needs) and run every test there, the window's included;
#  - build the fuzz targets and run each on its seed corpus
#    (scripts/fuzz.sh: 60 s per target with CI=true, 10 s otherwise).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

all=false
[ "${CI:-}" = "true" ] && all=true
for arg in "$@"; do
  case "$arg" in
    --all) all=true ;;
    *) echo "usage: $0 [--all]" >&2; exit 2 ;;
  esac
done

started=$SECONDS
"$root/scripts/setup.sh"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
"$root/scripts/build.sh" -DBUILD_TESTING=ON -DSLAB_WERROR=$werror
(cd "$root/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2)
echo "=== the x87 arithmetic in software (build-soft/): its tests, and slabcalc byte for byte against build/"
soft_started=$SECONDS
"$root/scripts/test-software-extended.sh"
echo "software extended arithmetic: $((SECONDS - soft_started)) s"
echo "=== the Debian package of build/ (lintian, the programs unpacked from it)"
"$root/scripts/test-deb.sh"
plain=$((SECONDS - started))

echo "=== the Windows build (build-win64/, MinGW-w64) and its tests under Wine"
"$root/scripts/test-windows.sh"
windows=$((SECONDS - started - plain))

echo "=== the ARM64 Linux build (build-arm64/) and its tests under QEMU"
"$root/scripts/test-arm64.sh"
arm64=$((SECONDS - started - plain - windows))

echo "=== the web page (build-web/, Emscripten) in headless Chromium"
"$root/scripts/test-web.sh"
web=$((SECONDS - started - plain - windows - arm64))
summary="plain build and tests ${plain} s, Windows build and tests ${windows} s, ARM64 build and tests ${arm64} s,"
summary+=" web page build and tests ${web} s"
$all || { echo "test.sh: ${summary}"; exit 0; }

echo "=== every test again under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)"
BUILD_DIR=build-asan CC=clang-14 CXX=clang++-14 "$root/scripts/build.sh" \
  -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DSLAB_SANITIZE=ON -DSLAB_WERROR=$werror
(
  cd "$root/build-asan"
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
)
sanitized=$((SECONDS - started - plain - windows - arm64 - web))

echo "=== fuzz targets"
"$root/scripts/fuzz.sh"
echo "test.sh: ${summary}, sanitizer build and tests ${sanitized} s," \
  "fuzzing $((SECONDS - started - plain - windows - arm64 - web - sanitized)) s"
