#!/usr/bin/env bash
# Peak memory and time of `slabcalc models` on large catalogues of LINES
# lines, against each file's size: bare line breaks (it fails on its first
# line), a valid catalogue whose first listed line fails, a valid catalogue.
# Usage: scripts/measure_catalogue.sh [LINES]   (default 10000000)
# SLABCALC names the program (default build/cli/slabcalc). Needs about
# three times the valid catalogue's size on disk in TMPDIR.
set -euo pipefail
cd "$(dirname "$0")/.."
lines=${1:-10000000}
slabcalc=${SLABCALC:-build/cli/slabcalc}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# About 18 bytes a line.
awk -v n="$lines" 'BEGIN { for (i = 0; i < n; ++i) printf "%d,M,1,2,3,4,5,6\n", i % 1000 }' > "$dir/valid.txt"
# As many lines, each of them blank: a load holds one record per line.
head -c "$lines" /dev/zero | tr '\0' '\n' > "$dir/blank.txt"
{ echo "0,M,1,2,3,4,5,6"; echo "1,M,x,2,3,4,5,6"; tail -n +3 "$dir/valid.txt"; } > "$dir/first_listed_fails.txt"

printf '%-22s %12s %14s %8s %9s %s\n' file bytes peak_kib ratio seconds status
for name in blank first_listed_fails valid; do
  file="$dir/$name.txt"
  bytes=$(stat -c %s "$file")
  set +e
  /usr/bin/time -f '%M %e' -o "$dir/time" "$slabcalc" models --catalogue="$file" > /dev/null 2> "$dir/err"
  status=$?
  set -e
  read -r peak seconds < <(tail -n 1 "$dir/time")
  ratio=$(awk -v p="$peak" -v b="$bytes" 'BEGIN { printf "%.2f", p * 1024 / b }')
  printf '%-22s %12d %14d %8s %9s %s\n' "$name" "$bytes" "$peak" "$ratio" "$seconds" "$status: $(tail -n 1 "$dir/err")"
done
