#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
"$root/scripts/build.sh" -DBUILD_TESTING=ON -DSLAB_WERROR=$werror
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
