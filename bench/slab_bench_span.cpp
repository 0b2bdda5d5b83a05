// The longest-span search and the span table over a catalogue. A search
// calculates every span of the grid (3000), so the cost of one grid span
// decides everything: the report-free shortcut is set beside the full
// calculation it stands for.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "slab_calc/decimal_separator.h"
#include "slab_calc/slab_input.h"
#include "slab_design/span_search.h"
#include "slab_design/span_table.h"
#include "support/worked_example.h"

namespace {

// Twenty decks: four profiles, five sheet thicknesses each, Is roughly in
// proportion to the thickness as in a maker's table.
std::vector<slab::design::ModelSlab> TwentyModels() {
  struct Profile {
    const char* name;
    const char *B1, *B2, *B3, *hs;
    double is_per_mm;
  };
  const Profile profiles[] = {{"YX75-200-600", "56", "15", "58", "75", 125},
                              {"YX75-230-690", "56", "15", "88", "75", 155},
                              {"YX70-200-600", "61", "14", "50", "70", 100},
                              {"YX51-250-750", "47.3", "10.2", "135", "51", 55}};
  const char* thicknesses[] = {"0.8", "1.0", "1.2", "1.5", "2.0"};
  std::vector<slab::design::ModelSlab> models;
  for (const Profile& p : profiles) {
    for (const char* tk : thicknesses) {
      slab::calc::BoxTexts texts = slab::testing::WorkedExampleTexts();
      texts[slab::calc::Index(slab::calc::Input::B1)] = p.B1;
      texts[slab::calc::Index(slab::calc::Input::B2)] = p.B2;
      texts[slab::calc::Index(slab::calc::Input::B3)] = p.B3;
      texts[slab::calc::Index(slab::calc::Input::hs)] = p.hs;
      texts[slab::calc::Index(slab::calc::Input::TK)] = tk;
      texts[slab::calc::Index(slab::calc::Input::Is)] = std::to_string(p.is_per_mm * std::stod(tk));
      models.push_back({std::string(p.name) + "-" + tk, texts});
    }
  }
  return models;
}

void BM_SpanStepFull(benchmark::State& state) {
  const slab::design::SpanEvaluator evaluator(slab::testing::WorkedExampleTexts(), slab::calc::DecimalSeparator());
  for (auto _ : state) benchmark::DoNotOptimize(evaluator.Full(345));
}
BENCHMARK(BM_SpanStepFull);

void BM_SpanStepQuick(benchmark::State& state) {
  const slab::design::SpanEvaluator evaluator(slab::testing::WorkedExampleTexts(), slab::calc::DecimalSeparator());
  for (auto _ : state) benchmark::DoNotOptimize(evaluator.Quick(345));
}
BENCHMARK(BM_SpanStepQuick);

void BM_LongestSpan(benchmark::State& state) {
  const slab::calc::BoxTexts texts = slab::testing::WorkedExampleTexts();
  for (auto _ : state) benchmark::DoNotOptimize(slab::design::LongestSpan(texts, slab::calc::DecimalSeparator()));
}
BENCHMARK(BM_LongestSpan)->Unit(benchmark::kMillisecond);

// slabcalc span-table over 20 models and --vary=LIVE:2,3.5,5,7.5,10: 100
// searches of 3000 grid spans each.
void BM_SpanTable20Models5Loads(benchmark::State& state) {
  const std::vector<slab::design::ModelSlab> models = TwentyModels();
  const slab::design::VariedInput vary{slab::calc::Input::LIVE, {"2", "3.5", "5", "7.5", "10"}};
  for (auto _ : state)
    benchmark::DoNotOptimize(slab::design::BuildSpanTable(models, vary, slab::calc::DecimalSeparator()));
}
BENCHMARK(BM_SpanTable20Models5Loads)->Unit(benchmark::kMillisecond);

}  // namespace
