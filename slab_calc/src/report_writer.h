#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "slab_calc/decimal_separator.h"
#include "slab_calc/format_report_line.h"
#include "slab_calc/report.h"

namespace slab::calc {

// Appends the lines of one block: fixed texts as they are, templates filled
// by the report formatter into one reused buffer.
class ReportWriter {
 public:
  ReportWriter(Report& report, const DecimalSeparator& sep) : report_(report), sep_(sep) {}

  void Line(std::string_view text) { report_.AddReportLine(text); }
  void Format(std::string_view tmpl, std::initializer_list<Extended> numbers) {
    buffer_.clear();
    AppendReportLine(buffer_, tmpl, std::span<const Extended>(numbers.begin(), numbers.size()), sep_);
    report_.AddReportLine(buffer_);
  }

 private:
  Report& report_;
  const DecimalSeparator& sep_;
  std::string buffer_;
};

}  // namespace slab::calc
