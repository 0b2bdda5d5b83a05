// CalculateSlab's time in WebAssembly, for set beside the native benchmark
// (build/bench/slab_bench --benchmark_filter=CalculateSlab): the worked
// example, timed over many runs; the median of several rounds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "slab_calc/calculate_slab.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/report.h"
#include "support/worked_example.h"

int main() {
  const slab::calc::BoxTexts texts = slab::testing::WorkedExampleTexts();
  const slab::calc::DecimalSeparator sep;
  constexpr int kRuns = 20000;
  std::vector<double> rounds;
  std::size_t lines = 0;
  for (int round = 0; round < 7; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRuns; ++i) {
      slab::calc::StringListReport report;
      slab::calc::CalculateSlab(texts, report, sep);
      lines += report.Text().size();
    }
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    rounds.push_back(took.count() / kRuns);
  }
  std::sort(rounds.begin(), rounds.end());
  std::printf("CalculateSlab in WebAssembly: %.2f us (median of %zu rounds of %d; %zu bytes written)\n", rounds[rounds.size() / 2],
              rounds.size(), kRuns, lines);
}
