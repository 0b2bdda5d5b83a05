// One calculation sheet from the fourteen texts to its bytes, HTML and PDF,
// and the parts of the cost: the sheet's content (calculation, summary, the
// span search and the chart's evaluations) and each writer alone.
#include <benchmark/benchmark.h>

#include "slab_sheet/html_sheet.h"
#include "slab_sheet/sheet.h"
#include "support/worked_example.h"
#ifdef SLAB_HAS_PDF_SHEET
#include "slab_pdf_sheet/pdf_sheet.h"
#include "slab_pdf_sheet/sheet_font.h"
#endif

namespace {

slab::sheet::SheetRequest WorkedExample() {
  return {slab::testing::WorkedExampleTexts(),
          slab::calc::DecimalSeparator(),
          "YX75-200-600",
          "2026-01-02",
          "comb_slab",
          "1.0.0",
          slab::calc::kDefaultLoadFactors,
          {}};
}

void BM_SheetContent(benchmark::State& state) {
  const slab::sheet::SheetRequest request = WorkedExample();
  for (auto _ : state) benchmark::DoNotOptimize(slab::sheet::MakeSheet(request));
}
BENCHMARK(BM_SheetContent)->Unit(benchmark::kMillisecond);

void BM_SheetHtml(benchmark::State& state) {
  const slab::sheet::SheetRequest request = WorkedExample();
  for (auto _ : state) benchmark::DoNotOptimize(slab::sheet::WriteHtml(slab::sheet::MakeSheet(request)));
}
BENCHMARK(BM_SheetHtml)->Unit(benchmark::kMillisecond);

#ifdef SLAB_HAS_PDF_SHEET
void BM_SheetPdf(benchmark::State& state) {
  const slab::sheet::SheetRequest request = WorkedExample();
  for (auto _ : state) benchmark::DoNotOptimize(slab::sheet::WritePdf(slab::sheet::MakeSheet(request)));
}
BENCHMARK(BM_SheetPdf)->Unit(benchmark::kMillisecond);

void BM_PdfWriterAlone(benchmark::State& state) {
  const slab::sheet::Sheet s = slab::sheet::MakeSheet(WorkedExample());
  for (auto _ : state) benchmark::DoNotOptimize(slab::sheet::WritePdf(s));
}
BENCHMARK(BM_PdfWriterAlone)->Unit(benchmark::kMillisecond);

// Asked of fontconfig before every PDF is drawn.
void BM_SheetFontCheck(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(slab::sheet::HasSheetFont());
}
BENCHMARK(BM_SheetFontCheck)->Unit(benchmark::kMillisecond);

// A catalogue's model named by 100,000 characters: shown shortened, it
// costs what the worked example costs.
void BM_SheetPdfLongModelName(benchmark::State& state) {
  slab::sheet::SheetRequest request = WorkedExample();
  request.model.assign(100000, 'Y');
  for (auto _ : state) benchmark::DoNotOptimize(slab::sheet::WritePdf(slab::sheet::MakeSheet(request)));
}
BENCHMARK(BM_SheetPdfLongModelName)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
