#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace slab {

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
  explicit StringListReport(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  void ClearReport() override { lines_.clear(); }
  void AddReportLine(std::string_view line) override { lines_.emplace_back(line); }

  const std::vector<std::string>& lines() const { return lines_; }
  // The lines as the report area shows them: each followed by a line break.
  std::string Text() const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace slab
