#pragma once
// Files and tools for the sheet tests: the sheet written to a temporary
// file, and a command's standard output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "slab_sheet/sheet.h"
#include "support/slab_test_support.h"
#include "support/run_command.h"

namespace slab::testing {

inline slab::sheet::SheetRequest Request(const slab::calc::BoxTexts& texts, const char* sep = ".",
                                         std::string model = "") {
  return {texts, slab::calc::DecimalSeparator(sep), std::move(model), "2026-01-02", "comb_slab", "1.0.0",
          slab::calc::kDefaultLoadFactors, {}};
}

// ctest runs each test in its own process, several at a time: a file shared
// between tests would be written by one while another reads it, so each
// test keeps its files in a folder of its own (the names stay as given,
// since some tests read them back).
inline std::string TempPath(const std::string& name) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string folder = test ? std::string(test->test_suite_name()) + "." + test->name() : "no_test";
  for (char& c : folder) {
    if (c == '/') c = '_';
  }
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / folder;
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

using slab::testing::Command;
using slab::testing::RunCommand;

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

}  // namespace slab::testing
