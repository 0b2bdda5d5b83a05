#!/usr/bin/env bash
# The x87 arithmetic done in software on this x86-64 machine (build-soft/,
# -DSLAB_SOFTWARE_EXTENDED=ON, without the window): every test of the
# Qt-free libraries and slabcalc, then slabcalc's output compared byte for
# byte with the processor's build (build/, built first by scripts/test.sh):
# the report corpus, generated reports and spans with both separators and
# faults, and the other commands (models, span tables, batches, sheets).
#   REPORT_CORPUS_COUNT  slabs in the report corpus (default 3000)
#   SOFT_COMPARE_REPORTS, SOFT_COMPARE_SPANS  slabcalc runs compared (default 1000, 150)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

# The programs whose results hang on the arithmetic; the file system's and
# the PDF writer's own tests would only repeat build/'s (the PDF sheets are
# compared below).
targets=(slabcalc report_corpus slab_bench slab_calc_tests slab_design_tests slab_catalogue_tests cli_tests
         slab_sheet_tests slab_form_tests)
cmake -S . -B build-soft -G Ninja -DBUILD_TESTING=ON -DSLAB_WERROR=$werror -DSLAB_SOFTWARE_EXTENDED=ON \
  -DSLAB_BUILD_GUI=OFF >/dev/null
cmake --build build-soft -j2 --target "${targets[@]}"
build-soft/cli/slabcalc --version | grep -q "in software" ||
  { echo "test-software-extended: build-soft/ does not compute in software" >&2; exit 1; }
(cd build-soft && ctest --output-on-failure -j2 -E '^(slab_os_tests|slab_pdf_sheet_tests)_NOT_BUILT$|^sheet_bench_smoke$')

count="${REPORT_CORPUS_COUNT:-3000}"
[ -x build/tests/report_corpus ] || cmake --build build --target report_corpus slabcalc
build/tests/report_corpus "$count" build-soft/report_corpus_hardware.txt
build-soft/tests/report_corpus "$count" build-soft/report_corpus_software.txt
if ! cmp build-soft/report_corpus_hardware.txt build-soft/report_corpus_software.txt; then
  diff build-soft/report_corpus_hardware.txt build-soft/report_corpus_software.txt | head -40
  echo "test-software-extended: the software reports differ from the processor's" >&2
  exit 1
fi
echo "test-software-extended: $count reports identical" \
  "($(grep -c '^=== .* status 0$' build-soft/report_corpus_hardware.txt) complete," \
  "$(grep -c '^=== .* status [^0]' build-soft/report_corpus_hardware.txt) stopped by an error)"
python3 tools/compare_slabcalc.py build/cli/slabcalc build-soft/cli/slabcalc \
  --reports "${SOFT_COMPARE_REPORTS:-1000}" --spans "${SOFT_COMPARE_SPANS:-150}"
python3 tools/compare_commands.py build/cli/slabcalc build-soft/cli/slabcalc
