// Cost of one calculation and of its building blocks. FormatReportLine is
// set beside snprintf with the nearest printf directive on the same double,
// the price of exact 18-digit decimal rounding over the C library's own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "slab_calc/calculate_slab.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/format_report_line.h"
#include "slab_calc/report.h"
#include "slab_calc/slab_input.h"
#include "slab_calc/text_to_number.h"
#include "support/worked_example.h"

namespace {

// A stress of the long-span example: digits on both sides of the point.
constexpr double kValue = 1151.9312345678;

// "%0.3e" writes three significant digits, as "%.2e" does.
constexpr const char* kReportDirectives[] = {"%0.0f", "%0.2f", "%0.3f", "%0.3e", "%0.4E"};
constexpr const char* kPrintfDirectives[] = {"%.0f", "%.2f", "%.3f", "%.2e", "%.3e"};

void BM_CalculateSlab(benchmark::State& state) {
  const slab::calc::BoxTexts texts = slab::testing::WorkedExampleTexts();
  const slab::calc::DecimalSeparator sep;
  for (auto _ : state) {
    slab::calc::StringListReport report;
    slab::calc::CalculateSlab(texts, report, sep);
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(BM_CalculateSlab);

void BM_FormatReportLine(benchmark::State& state) {
  const char* directive = kReportDirectives[state.range(0)];
  state.SetLabel(directive);
  const slab::calc::DecimalSeparator sep;
  slab::calc::Extended value = kValue;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    std::string text = slab::calc::FormatReportLine(directive, {value}, sep);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_FormatReportLine)->DenseRange(0, 4);

void BM_snprintf(benchmark::State& state) {
  const char* directive = kPrintfDirectives[state.range(0)];
  state.SetLabel(directive);
  double value = kValue;
  char buf[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    std::snprintf(buf, sizeof buf, directive, value);
    benchmark::DoNotOptimize(buf);
  }
}
BENCHMARK(BM_snprintf)->DenseRange(0, 4);

void BM_TextToDouble(benchmark::State& state) {
  static const char* const texts[] = {"11.9", " 28000 ", "7.357142857142857", "-1.5E-3"};
  const char* text = texts[state.range(0)];
  state.SetLabel(std::string("'") + text + "'");
  const slab::calc::DecimalSeparator sep;
  for (auto _ : state) {
    double v = slab::calc::TextToDouble(text, sep);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_TextToDouble)->DenseRange(0, 3);

}  // namespace
