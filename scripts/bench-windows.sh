#!/usr/bin/env bash
# Compares the speed of the Windows build under Wine with the Linux build's.
# Google Benchmark has no MinGW build in Debian and no sources there, so
# slab_bench cannot be cross-built: this script measures instead.
#  - the calculation: report_corpus writes N generated reports in one
#    process; the time of a run with N minus that of a run with 0 is the
#    reports' own time, without the process (and Wine) start;
#  - a process start: slabcalc(.exe) --help.
# Each figure is the fastest of REPEATS runs. Ratios matter, not absolute
# times: the machine is shared and Wine is not Windows.
#   BENCH_COUNT (default 3000), BENCH_REPEATS (default 5)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
count="${BENCH_COUNT:-3000}"
repeats="${BENCH_REPEATS:-5}"
cmake --build build --target report_corpus slabcalc >/dev/null
cmake --build build-win64 --target report_corpus slabcalc >/dev/null
"$root/scripts/wine-prefix.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The fastest wall time in ms of REPEATS runs of the command.
fastest() {
  local best="" start end ms
  for _ in $(seq "$repeats"); do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    ms=$(((end - start) / 1000000))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}

linux_zero=$(fastest build/tests/report_corpus 0 "$scratch/l0")
linux_all=$(fastest build/tests/report_corpus "$count" "$scratch/l")
wine=("$root/scripts/wine-run.sh")
windows_zero=$(fastest "${wine[@]}" build-win64/tests/report_corpus.exe 0 "$scratch/w0")
windows_all=$(fastest "${wine[@]}" build-win64/tests/report_corpus.exe "$count" "$scratch/w")
linux_start=$(fastest build/cli/slabcalc --help)
windows_start=$(fastest "${wine[@]}" build-win64/cli/slabcalc.exe --help)

linux_reports=$((linux_all - linux_zero))
windows_reports=$((windows_all - windows_zero))
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
printf '%-36s %10s %10s %8s\n' "" "Linux ms" "Wine ms" "ratio"
printf '%-36s %10d %10d %8s\n' "$count reports, in one process" "$linux_reports" "$windows_reports" \
  "$(ratio "$windows_reports" "$linux_reports")"
printf '%-36s %10d %10d %8s\n' "slabcalc --help (process start)" "$linux_start" "$windows_start" \
  "$(ratio "$windows_start" "$linux_start")"
