// Loading the deck catalogue against merely reading the same file.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "slab_catalogue/catalogue_file.h"
#include "slab_catalogue/catalogue_lines.h"
#include "slab_catalogue/deck_catalogue.h"
#include "slab_catalogue/fields.h"
#include "slab_calc/text_to_number.h"

namespace {

constexpr int kLines = 100000;

// A catalogue of kLines models, written once for the whole run, removed at exit.
class GeneratedCatalogue {
 public:
  GeneratedCatalogue()
      : path_(std::filesystem::temp_directory_path() / ("slab_bench_" + std::to_string(::getpid()) + ".txt")) {
    std::ofstream out(path_, std::ios::binary);
    const char* profiles[] = {"YX75-200-600", "YX75-230-690", "YX70-200-600", "YX60-200-600", "YX51-250-750"};
    char line[160];
    for (int i = 0; i < kLines; ++i) {
      const int n = std::snprintf(line, sizeof line, "%d, %s-%d.%d ,%d.%d,%d.%02d,75,56,15,%d.5\r\n", i,
                                  profiles[i % 5], i % 3, i % 10, 1 + i % 2, i % 10, 50 + i % 150, i % 100,
                                  40 + i % 100);
      out.write(line, n);
    }
  }
  ~GeneratedCatalogue() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

const GeneratedCatalogue& Catalogue() {
  static const GeneratedCatalogue catalogue;
  return catalogue;
}

// The Load button pressed again and again on one catalogue.
void BM_LoadSections(benchmark::State& state) {
  const std::string file = Catalogue().path();
  slab::catalogue::DeckCatalogue catalogue;
  const slab::calc::DecimalSeparator separator;
  for (auto _ : state) {
    const slab::catalogue::CatalogueLoad load = catalogue.LoadSections(file, separator);
    benchmark::DoNotOptimize(load);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_LoadSections)->Unit(benchmark::kMillisecond);

// The first load of a run, into a catalogue that holds nothing yet: every
// record and name is new.
void BM_FirstLoadSections(benchmark::State& state) {
  const std::string file = Catalogue().path();
  const slab::calc::DecimalSeparator separator;
  for (auto _ : state) {
    slab::catalogue::DeckCatalogue catalogue;
    const slab::catalogue::CatalogueLoad load = catalogue.LoadSections(file, separator);
    benchmark::DoNotOptimize(load);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_FirstLoadSections)->Unit(benchmark::kMillisecond);

// The floor: the file read whole at once and its line feeds counted.
void BM_ReadAndCountLines(benchmark::State& state) {
  const std::string file = Catalogue().path();
  for (auto _ : state) {
    const std::string bytes = slab::catalogue::ReadCatalogueFile(file);
    benchmark::DoNotOptimize(std::count(bytes.begin(), bytes.end(), '\n'));
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ReadAndCountLines)->Unit(benchmark::kMillisecond);

// The plain way to count lines: a stream read line by line.
void BM_GetlineCountLines(benchmark::State& state) {
  const std::string file = Catalogue().path();
  for (auto _ : state) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    long count = 0;
    while (std::getline(in, line)) ++count;
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_GetlineCountLines)->Unit(benchmark::kMillisecond);

// Where a load's time goes: the six number columns of every line through
// the shared text-to-number conversion, the file already read and split.
void BM_ConvertNumberColumns(benchmark::State& state) {
  const std::string bytes = slab::catalogue::ReadCatalogueFile(Catalogue().path());
  std::vector<std::string> columns;
  slab::catalogue::CatalogueLines lines(bytes);
  slab::catalogue::Fields fields;
  for (std::string_view line; lines.Next(line);) {
    slab::catalogue::SplitFields(line, fields);
    columns.insert(columns.end(), fields.begin() + 2, fields.begin() + 8);
  }
  const slab::calc::DecimalSeparator separator;
  for (auto _ : state) {
    double sum = 0;
    for (const auto& column : columns) sum += slab::calc::TextToDouble(column, separator);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ConvertNumberColumns)->Unit(benchmark::kMillisecond);

}  // namespace

