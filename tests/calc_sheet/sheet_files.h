#pragma once
// Files and tools for the sheet tests: the sheet written to a temporary
// file, and a command's standard output.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "calc_sheet/sheet.h"
#include "slab_calc/slab_test_support.h"

namespace sheet_test {

inline sheet::SheetRequest Request(const slab::BoxTexts& texts, const char* sep = ".", std::string model = "") {
  return {texts, slab::DecimalSeparator(sep), std::move(model), "2026-01-02", "comb_slab", "1.0.0"};
}

inline std::string TempPath(const std::string& name) { return ::testing::TempDir() + name; }

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

struct Command {
  int status = -1;
  std::string out;
};

// Runs a shell command (arguments quoted by the caller).
inline Command RunCommand(const std::string& command) {
  Command c;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return c;
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) c.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  c.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return c;
}

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

}  // namespace sheet_test
