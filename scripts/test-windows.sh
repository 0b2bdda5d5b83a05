#!/usr/bin/env bash
# Builds the Windows programs and tests (build-win64/) and runs the tests
# under Wine; then checks that the Windows build writes the same reports as
# the Linux build (build/, built here when it has no report_corpus) for a
# generated set of slabs: both separators, faults, second-type sections;
# last, packs the programs and checks the zip and the installer
# (scripts/test-windows-package.sh).
#   REPORT_CORPUS_COUNT  how many slabs (default 3000)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
"$root/scripts/build-windows.sh" -DSLAB_WERROR=$werror
(cd build-win64 && ctest --output-on-failure -j2)

count="${REPORT_CORPUS_COUNT:-3000}"
[ -x build/tests/report_corpus ] || cmake --build build --target report_corpus
build/tests/report_corpus "$count" build-win64/report_corpus_linux.txt
"$root/scripts/wine-run.sh" build-win64/tests/report_corpus.exe "$count" build-win64/report_corpus_windows.txt
if ! cmp build-win64/report_corpus_linux.txt build-win64/report_corpus_windows.txt; then
  diff build-win64/report_corpus_linux.txt build-win64/report_corpus_windows.txt | head -40
  echo "test-windows: the Windows reports differ from the Linux ones" >&2
  exit 1
fi
echo "test-windows: $count generated reports byte-identical on Linux and Windows" \
  "($(grep -c '^=== .* status 0$' build-win64/report_corpus_linux.txt) complete," \
  "$(grep -c '^=== .* status [^0]' build-win64/report_corpus_linux.txt) stopped by an error)"
"$root/scripts/test-windows-package.sh"
