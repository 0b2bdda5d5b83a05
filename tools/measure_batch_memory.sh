#!/usr/bin/env bash
# Peak memory of `slabcalc batch` against the number of rows: writes a
# schedule of N generated slabs (spans 2.00 to 4.99 m) for each N given, runs
# the batch into a file and prints the peak resident set size (GNU time) and
# the wall time. Rows are read and written one at a time, so the peak should
# not grow with N.
#   usage: tools/measure_batch_memory.sh [SLABCALC] [N ...]   (default: build/cli/slabcalc 1000000 10000000)
set -euo pipefail
slabcalc="${1:-build/cli/slabcalc}"
shift || true
counts=("${@:-1000000 10000000}")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '%12s %12s %14s %10s\n' rows "input MB" "peak RSS MB" "seconds"
for n in ${counts[*]}; do
  python3 - "$n" "$work/in.csv" <<'PY'
import sys
n, path = int(sys.argv[1]), sys.argv[2]
with open(path, "w") as f:
    f.write("id,L,Is,LIVE\n")
    for i in range(n):
        f.write(f"r{i},{2 + (i % 300) / 100:.2f},100,2.5\n")
PY
  size=$(stat -c %s "$work/in.csv")
  /usr/bin/time -f '%M %e' -o "$work/time" "$slabcalc" batch "$work/in.csv" --output="$work/out.csv"
  read -r peak seconds < "$work/time"
  awk -v n="$n" -v size="$size" -v peak="$peak" -v s="$seconds" \
    'BEGIN { printf "%12d %12.1f %14.1f %10s\n", n, size / 1048576, peak / 1024, s }'
  rm -f "$work/in.csv" "$work/out.csv"
done
