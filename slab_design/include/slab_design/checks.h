#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "slab_calc/calculate_slab.h"
#include "slab_design/enum_table.h"
#include "slab_design/key_figures.h"

namespace slab::design {

// The report's verdicts, in the order the report writes them (and of
// kCheckTable below).
enum class Check {
  ConstructionTopFibre,     // M < fWsc
  ConstructionBottomFibre,  // M < fWst
  ConstructionDeflection,   // v < min(L/180, 20)
  Capacity,                 // M < Mu, of either section type
  ConcreteStress,           // s1 < fc
  DeckStress,               // s2 < fa
  UseDeflection,            // v < L/360
};

// How the report compares a check's acting figure with its limit.
enum class Comparison {
  // acting < limit passes, anything else fails: the construction stage
  // writes one of its two lines for every value.
  BelowPasses,
  // < passes, > fails, equality gets no verdict: the use stage compares
  // strictly both ways and writes nothing at equality.
  StrictBothWays,
};

// A limit that is no figure of the report: a strength as entered.
enum class Strength { Concrete, Deck };

struct StrengthInfo {
  std::string_view label;      // the input's name: "fc"
  std::string_view directive;  // printed like the stresses it bounds
};

struct SeriesColour {
  std::uint8_t r, g, b;
};

struct CheckInfo {
  Check check;
  std::string_view key;  // stable, for scripts: "construction_deflection"
  std::string_view zh;   // the check's meaning in plain words
  std::string_view en;
  Figure acting;
  std::variant<Figure, Strength> limit;
  Comparison comparison;
  SeriesColour colour;  // its line on the sheet's span chart
};

// One row per check. Everything that lists, judges, compares or draws the
// checks is derived from here; a new check is a row (and its figures).
inline constexpr std::array kCheckTable = {
    CheckInfo{Check::ConstructionTopFibre, "construction_top_fibre", "施工阶段压型钢板顶面强度",
              "construction-stage strength at the deck top", Figure::ConstructionM, Figure::ConstructionFWsc,
              Comparison::BelowPasses, {31, 119, 180}},
    CheckInfo{Check::ConstructionBottomFibre, "construction_bottom_fibre", "施工阶段压型钢板底面强度",
              "construction-stage strength at the deck bottom", Figure::ConstructionM, Figure::ConstructionFWst,
              Comparison::BelowPasses, {255, 127, 14}},
    CheckInfo{Check::ConstructionDeflection, "construction_deflection", "施工阶段挠度", "construction-stage deflection",
              Figure::ConstructionV, Figure::ConstructionVlim, Comparison::BelowPasses, {44, 160, 44}},
    CheckInfo{Check::Capacity, "use_capacity", "使用阶段受弯承载力", "use-stage flexural capacity", Figure::UseM,
              Figure::UseMu, Comparison::StrictBothWays, {148, 103, 189}},
    CheckInfo{Check::ConcreteStress, "use_concrete_stress", "使用阶段混凝土顶面应力",
              "use-stage stress at the concrete top", Figure::UseS1, Strength::Concrete, Comparison::StrictBothWays,
              {140, 86, 75}},
    CheckInfo{Check::DeckStress, "use_deck_stress", "使用阶段压型钢板应力", "use-stage stress in the deck",
              Figure::UseS2, Strength::Deck, Comparison::StrictBothWays, {227, 119, 194}},
    CheckInfo{Check::UseDeflection, "use_deflection", "使用阶段挠度", "use-stage deflection", Figure::UseV,
              Figure::UseVlim, Comparison::StrictBothWays, {23, 190, 207}},
};
inline constexpr std::size_t kCheckCount = kCheckTable.size();

static_assert(RowsInEnumOrder(kCheckTable, &CheckInfo::check, Check::UseDeflection),
              "kCheckTable has one row per Check, in the enum's order");

inline constexpr std::array<Check, kCheckCount> kChecks = [] {
  std::array<Check, kCheckCount> checks{};
  for (std::size_t i = 0; i < kCheckCount; ++i) checks[i] = kCheckTable[i].check;
  return checks;
}();

constexpr const CheckInfo& Info(Check c) { return kCheckTable[static_cast<std::size_t>(c)]; }

constexpr StrengthInfo Info(Strength s) {
  return s == Strength::Concrete ? StrengthInfo{"fc", "%0.2f"} : StrengthInfo{"fa", "%0.2f"};
}

std::string_view CheckKey(Check c);
std::string_view CheckNameZh(Check c);
std::string_view CheckNameEn(Check c);

// The limit's stored double; empty where the section has no resistance (a
// second-type section the calculation formed none for).
std::optional<double> LimitValue(Check c, const slab::calc::SlabResults& r);

// acting / limit, from the stored doubles; empty when the limit is zero or
// missing, or the quotient is beyond the double range.
std::optional<double> CheckRatio(const slab::calc::SlabResults& r, Check c);

}  // namespace slab::design
