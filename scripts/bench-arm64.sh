#!/usr/bin/env bash
# Measures the ARM64 build under QEMU against the x86-64 build (build/).
# Google Benchmark has no ARM64 build in the cross root and no sources in
# Debian, so slab_bench cannot be cross-built: this script measures instead.
#  - the calculation: report_corpus writes N generated reports in one
#    process (each one CalculateSlab and the writing of its lines); the time
#    of a run with N minus that of a run with 0 is the reports' own time,
#    without the process (and emulator) start;
#  - a process start: slabcalc --help;
#  - for scale, slab_bench's CalculateSlab on x86-64 when build/ has it.
# Each figure is the least processor time of REPEATS runs. Ratios matter
# more than absolute times: QEMU is not an ARM64 processor.
#   BENCH_COUNT (default 20000), BENCH_REPEATS (default 5)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
count="${BENCH_COUNT:-20000}"
repeats="${BENCH_REPEATS:-5}"
cmake --build build --target report_corpus slabcalc >/dev/null
cmake --build build-arm64 --target report_corpus slabcalc >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The least processor time (user and system) in µs of REPEATS runs of the
# command: on a shared machine the wall time says more about the others.
fastest() {
  python3 - "$repeats" "$@" <<'PY'
import resource, subprocess, sys
best = None
for _ in range(int(sys.argv[1])):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(sys.argv[2:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    used = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    best = used if best is None else min(best, used)
print(round(best * 1e6))
PY
}

qemu=(qemu-aarch64 -L /usr/aarch64-linux-gnu)
x86_zero=$(fastest build/tests/report_corpus 0 "$scratch/x0")
x86_all=$(fastest build/tests/report_corpus "$count" "$scratch/x")
arm_zero=$(fastest "${qemu[@]}" build-arm64/tests/report_corpus 0 "$scratch/a0")
arm_all=$(fastest "${qemu[@]}" build-arm64/tests/report_corpus "$count" "$scratch/a")
x86_start=$(fastest build/cli/slabcalc --help)
arm_start=$(fastest "${qemu[@]}" build-arm64/cli/slabcalc --help)

per_report() { awk -v t="$1" -v n="$count" 'BEGIN { printf "%.2f", t / n }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
x86_report=$(per_report $((x86_all - x86_zero)))
arm_report=$(per_report $((arm_all - arm_zero)))
printf '%-46s %12s %12s %8s\n' "" "x86-64" "ARM64 QEMU" "ratio"
printf '%-46s %12s %12s %8s\n' "one report, µs of CPU ($count in one process)" "$x86_report" "$arm_report" \
  "$(ratio "$arm_report" "$x86_report")"
printf '%-46s %12d %12d %8s\n' "slabcalc --help (process start), µs of CPU" "$x86_start" "$arm_start" \
  "$(ratio "$arm_start" "$x86_start")"
if [ -x build/bench/slab_bench ]; then
  build/bench/slab_bench --benchmark_filter='^BM_CalculateSlab$' --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '^BM_CalculateSlab_(mean|median)' || true
fi
