#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "slab_calc/string_list.h"

namespace slab::calc {

// The report area: an ordered list of lines, an empty line a line of its
// own. The window's text box and a plain list of strings both implement it.
class Report {
 public:
  virtual ~Report() = default;
  virtual void ClearReport() = 0;
  virtual void AddReportLine(std::string_view line) = 0;
};

class StringListReport final : public Report {
 public:
  StringListReport() = default;
  explicit StringListReport(const std::vector<std::string>& lines) {
    for (const auto& line : lines) lines_.push_back(line);
  }

  void ClearReport() override { lines_.clear(); }
  void AddReportLine(std::string_view line) override { lines_.push_back(line); }

  // A copy: the lines are held compactly, as a catalogue load may add
  // millions of them.
  std::vector<std::string> lines() const { return lines_.strings(); }
  // The lines as the report area shows them: each followed by a line break.
  std::string Text() const;

 private:
  StringList lines_;
};

}  // namespace slab::calc
