#!/usr/bin/env bash
# CalculateSlab in WebAssembly (under node, as the page's engine runs it)
# beside the native benchmark of the same worked example. Builds what is
# missing: build-web/ (scripts/build-web.sh) and build/bench/slab_bench.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
[ -f "$root/build-web/CMakeCache.txt" ] || "$root/scripts/build-web.sh"
cmake --build "$root/build-web" -j2 --target web_calculate_timing >/dev/null
node "$root/build-web/web/web_calculate_timing.js"
if [ ! -x "$root/build/bench/slab_bench" ]; then
  [ -f "$root/build/CMakeCache.txt" ] || cmake -S "$root" -B "$root/build" -G Ninja -DBUILD_TESTING=ON >/dev/null
  cmake --build "$root/build" -j2 --target slab_bench >/dev/null
fi
"$root/build/bench/slab_bench" --benchmark_filter='^BM_CalculateSlab$' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'CalculateSlab_median'
