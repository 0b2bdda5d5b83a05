#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "slab_calc/calculate_slab.h"
#include "slab_calc/decimal_separator.h"
#include "slab_design/enum_table.h"

namespace slab::design {

// The figures the verdicts compare, for tables and summaries, in the order
// of kFigures below.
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

enum class Stage { Construction, Use };

struct FigureInfo {
  Figure figure;
  Stage stage;
  std::string_view key;        // a stable column name: "construction_M"
  std::string_view label;      // as the report names it: "fWsc", "[v]"
  std::string_view directive;  // the report's directive for it
  std::string_view unit;
};

// The directives are those of the report lines that print the figures. The
// keys are published (batch columns, JSON): keep them.
inline constexpr std::array kFigures = {
    FigureInfo{Figure::ConstructionM, Stage::Construction, "construction_M", "M", "%0.2F", "kNm"},
    FigureInfo{Figure::ConstructionFWsc, Stage::Construction, "construction_fWsc", "fWsc", "%0.2f", "kNm"},
    FigureInfo{Figure::ConstructionFWst, Stage::Construction, "construction_fWst", "fWst", "%0.2f", "kNm"},
    FigureInfo{Figure::ConstructionV, Stage::Construction, "construction_v", "v", "%0.2f", "mm"},
    FigureInfo{Figure::ConstructionVlim, Stage::Construction, "construction_vlim", "[v]", "%0.2f", "mm"},
    FigureInfo{Figure::UseM, Stage::Use, "use_M", "M", "%0.2F", "kNm"},
    FigureInfo{Figure::UseMu, Stage::Use, "use_Mu", "Mu", "%0.2f", "kNm"},
    FigureInfo{Figure::UseS1, Stage::Use, "use_s1", "s1", "%0.2f", "MPa"},
    FigureInfo{Figure::UseS2, Stage::Use, "use_s2", "s2", "%0.2f", "MPa"},
    FigureInfo{Figure::UseV, Stage::Use, "use_v", "v", "%0.2f", "mm"},
    FigureInfo{Figure::UseVlim, Stage::Use, "use_vlim", "[v]", "%0.2f", "mm"},
};
inline constexpr std::size_t kFigureCount = kFigures.size();

static_assert(RowsInEnumOrder(kFigures, &FigureInfo::figure, Figure::UseVlim),
              "kFigures has one row per Figure, in the enum's order");

constexpr const FigureInfo& Info(Figure f) { return kFigures[static_cast<std::size_t>(f)]; }

// The resistance the capacity verdict compares M with: the first-type Mu, or
// the second-type section's; empty for a second-type section the
// calculation formed no resistance for.
std::optional<double> GoverningResistance(const slab::calc::UseStageStrength& u);

// The stored double a figure prints. Mu is the governing resistance, or the
// first-type Mu where there is none, as the tables have always printed it.
double FigureValue(Figure f, const slab::calc::SlabResults& r);

// Each figure printed exactly as the report prints it, with the same
// directive and separator, so a table and the report agree digit for digit.
std::array<std::string, kFigureCount> FormatKeyFigures(const slab::calc::SlabResults& r,
                                                       const slab::calc::DecimalSeparator& sep);

// "first" or "second": the section type the capacity is worked out for.
std::string_view SectionTypeKey(const slab::calc::SlabResults& r);

}  // namespace slab::design
