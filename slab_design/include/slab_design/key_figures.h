#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "slab_calc/calculate_slab.h"
#include "slab_calc/decimal_separator.h"

namespace slabdesign {

// The figures the verdicts compare, for tables and summaries.
enum class Figure {
  ConstructionM,
  ConstructionFWsc,
  ConstructionFWst,
  ConstructionV,
  ConstructionVlim,
  UseM,
  UseMu,
  UseS1,
  UseS2,
  UseV,
  UseVlim,
};
inline constexpr std::size_t kFigureCount = 11;

struct FigureInfo {
  Figure figure;
  std::string_view key;        // a stable column name: "construction_M"
  std::string_view label;      // as the report names it: "fWsc", "[v]"
  std::string_view directive;  // the report's directive for it
  std::string_view unit;
};
extern const std::array<FigureInfo, kFigureCount> kFigures;

// Each figure printed exactly as the report prints it, with the same
// directive and separator, so a table and the report agree digit for digit.
// Mu is the resistance the capacity verdict uses, of either section type.
std::array<std::string, kFigureCount> FormatKeyFigures(const slab::SlabResults& r, const slab::DecimalSeparator& sep);

// "first" or "second": the section type the capacity is worked out for.
std::string_view SectionTypeKey(const slab::SlabResults& r);

}  // namespace slabdesign
