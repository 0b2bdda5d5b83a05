#!/usr/bin/env bash
# Builds the ARM64 Linux programs and tests (build-arm64/) and runs the tests
# under qemu-aarch64; then checks that the ARM64 build writes the same bytes
# as the x86-64 build (build/, its two programs built here when missing):
#  - the reports of a generated set of slabs, in one process each side
#    (tests/report_corpus): both separators, faults, second-type sections;
#  - slabcalc itself over generated report and span commands, output, error
#    output and exit status (tools/compare_slabcalc.py);
#  - the other commands: models, span tables, batches, HTML sheets
#    (tools/compare_commands.py).
#   REPORT_CORPUS_COUNT  how many slabs in one process (default 3000)
#   ARM64_REPORTS        how many report commands (default 600)
#   ARM64_SPANS          how many span commands (default 40)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
"$root/scripts/build-arm64.sh" -DSLAB_WERROR=$werror
(cd build-arm64 && ctest --output-on-failure -j2)

if [ ! -f build/CMakeCache.txt ]; then
  "$root/scripts/setup.sh" linux tests
  cmake -S . -B build -G Ninja -DBUILD_TESTING=ON -DSLAB_WERROR=$werror >/dev/null
fi
cmake --build build -j2 --target slabcalc report_corpus >/dev/null

count="${REPORT_CORPUS_COUNT:-3000}"
build/tests/report_corpus "$count" build-arm64/report_corpus_x86_64.txt
qemu-aarch64 -L /usr/aarch64-linux-gnu build-arm64/tests/report_corpus "$count" build-arm64/report_corpus_arm64.txt
if ! cmp build-arm64/report_corpus_x86_64.txt build-arm64/report_corpus_arm64.txt; then
  diff build-arm64/report_corpus_x86_64.txt build-arm64/report_corpus_arm64.txt | head -40
  echo "test-arm64: the ARM64 reports differ from the x86-64 ones" >&2
  exit 1
fi
echo "test-arm64: $count generated reports byte-identical on x86-64 and ARM64" \
  "($(grep -c '^=== .* status 0$' build-arm64/report_corpus_x86_64.txt) complete," \
  "$(grep -c '^=== .* status [^0]' build-arm64/report_corpus_x86_64.txt) stopped by an error)"

# The ARM64 slabcalc runs under the emulator through the tests' own script.
arm64_slabcalc=build-arm64/tests/slabcalc-emulated
python3 tools/compare_slabcalc.py build/cli/slabcalc "$arm64_slabcalc" \
  --reports "${ARM64_REPORTS:-600}" --spans "${ARM64_SPANS:-40}"
python3 tools/compare_commands.py build/cli/slabcalc "$arm64_slabcalc" --without-pdf
