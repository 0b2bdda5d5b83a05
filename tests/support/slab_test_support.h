#pragma once
#include "test_paths.h"
// Shared by the calculation tests: the worked example's texts, its golden
// report, and the stored quantities that a report only shows rounded.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "slab_calc/calculate_slab.h"
#include "slab_calc/construction_stage.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/report.h"
#include "slab_calc/slab_error.h"
#include "slab_calc/slab_input.h"
#include "slab_calc/slab_section.h"
#include "slab_calc/text_to_number.h"
#include "slab_calc/use_stage.h"
#include "support/worked_example.h"

namespace slab::testing {
using namespace slab::calc;

inline BoxTexts With(BoxTexts t, std::initializer_list<std::pair<Input, std::string>> changes) {
  for (const auto& [input, text] : changes) t[Index(input)] = text;
  return t;
}

inline std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot open " << path;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot open " << path;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string TestDataPath(const std::string& name) { return slab::testing::TestData(name); }

// The worked example's report, written by hand from the report tables and
// the numbers the worked examples give.
inline std::vector<std::string> GoldenWorkedExample() { return ReadLines(TestDataPath("worked_example.txt")); }

// The stored inputs and section of a set of texts, formed by the
// calculation's own preparing step, so a test can reach the exact doubles
// that its decisions compare.
struct Prepared {
  SlabInput in;
  SlabSection s;
};

inline Prepared Prepare(const BoxTexts& t, const DecimalSeparator& sep = {}) {
  const PreparedSlab p = PrepareSlab(t, sep);
  return {p.input, p.section};
}

// Texts that round-trip to exactly the double given.
inline std::string ExactText(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

struct RunResult {
  std::vector<std::string> lines;
  std::string error;  // empty when the run completed
};

inline RunResult RunCalculation(const BoxTexts& t, const DecimalSeparator& sep = {},
                     std::vector<std::string> previous = {}) {
  StringListReport report(std::move(previous));
  RunResult r;
  try {
    CalculateSlab(t, report, sep);
  } catch (const SlabError& e) {
    r.error = e.what();
  }
  r.lines = report.lines();
  return r;
}

}  // namespace slab::testing
