#pragma once
#include <string_view>

#include "slab_calc/report.h"

namespace slab::design {

// A report area nobody reads: for the callers that want only the verdicts
// and figures of many calculations.
class NullReport final : public slab::calc::Report {
 public:
  void ClearReport() override {}
  void AddReportLine(std::string_view) override {}
};

}  // namespace slab::design
