#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each one on a
# scratch copy of its seed corpus (fuzz/corpus/<target>/ is never written),
# two at a time. Any crash, sanitizer report, leak, timeout or broken
# property fails the script; the input that caused it is kept in
# build-fuzz/findings/<target>/.
#   FUZZ_SECONDS  run time per target (default 60 with CI=true, else 10)
#   FUZZ_TARGETS  the targets to run (default: all six)
#   FUZZ_JOBS     how many targets run at once (default 2)
#   FUZZ_BUILD_DIR  where to build (default build-fuzz/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

seconds="${FUZZ_SECONDS:-}"
if [ -z "$seconds" ]; then
  if [ "${CI:-}" = "true" ]; then seconds=60; else seconds=10; fi
fi
targets=(${FUZZ_TARGETS:-text_to_number format_report_line split_fields catalogue_load calculate_slab soft_extended})
jobs="${FUZZ_JOBS:-2}"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

"$root/scripts/setup.sh" clang
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
CC=clang-14 CXX=clang++-14 cmake -S fuzz -B "$build" -G Ninja -DSLAB_WERROR=$werror >/dev/null
cmake --build "$build" -j2

runs="$build/runs"
rm -rf "$runs"
mkdir -p "$runs"

# One target: a scratch corpus for what it finds, the seeds read-only.
run_target() {
  local name="$1" work="$runs/$1"
  mkdir -p "$work/corpus" "$build/findings/$name"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  local status=0
  "$build/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$name/" \
    "$work/corpus" "$root/fuzz/corpus/$name" >"$work/log" 2>&1 || status=$?
  echo "$status" >"$work/status"
}

running=0
for name in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$name" &
  running=$((running + 1))
done
wait

failed=()
echo "fuzzing: ${seconds} s per target"
for name in "${targets[@]}"; do
  if [ "$(cat "$runs/$name/status" 2>/dev/null)" = 0 ]; then status=ok; else status=FAILED; failed+=("$name"); fi
  log="$runs/$name/log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  printf '  %-20s %-6s %12s runs %10s runs/s\n' "$name" "$status" "${execs:-?}" "${rate:-?}"
done

for name in "${failed[@]}"; do
  echo
  echo "=== fuzz_$name failed; the input is kept in $build/findings/$name/"
  tail -n 60 "$runs/$name/log"
done
echo "fuzz: $(( ${#targets[@]} - ${#failed[@]} )) passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
