#!/usr/bin/env bash
# Builds the web page and tests it in headless Chromium against the native
# slabcalc: SLABCALC, else build/cli/slabcalc (built there when missing).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build-web.sh" -DSLAB_WERROR=ON
slabcalc="${SLABCALC:-$root/build/cli/slabcalc}"
if [ ! -x "$slabcalc" ]; then
  "$root/scripts/setup.sh" linux
  [ -f "$root/build/CMakeCache.txt" ] || cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
  cmake --build "$root/build" -j2 --target slabcalc
fi
SLAB_WEB_PAGE="$root/build-web/comb_slab.html" SLABCALC="$slabcalc" \
  /usr/bin/python3 -m unittest "$root/tests/web/page_test.py"
