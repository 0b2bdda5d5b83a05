#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "slab_calc/calculate_slab.h"

namespace slabdesign {

// The report's verdicts, in the order the report writes them.
enum class Check {
  ConstructionTopFibre,     // M < fWsc
  ConstructionBottomFibre,  // M < fWst
  ConstructionDeflection,   // v < min(L/180, 20)
  Capacity,                 // M < Mu, of either section type
  ConcreteStress,           // s1 < fc
  DeckStress,               // s2 < fa
  UseDeflection,            // v < L/360
};
inline constexpr std::size_t kCheckCount = 7;
inline constexpr std::array<Check, kCheckCount> kChecks = {
    Check::ConstructionTopFibre,   Check::ConstructionBottomFibre,
    Check::ConstructionDeflection, Check::Capacity,
    Check::ConcreteStress,         Check::DeckStress,
    Check::UseDeflection};

// None: no verdict row, as at exact equality in the use stage; it is no
// failure.
enum class Verdict { None, Pass, Fail };

struct Verdicts {
  std::array<Verdict, kCheckCount> of{};

  Verdict operator[](Check c) const { return of[static_cast<std::size_t>(c)]; }
  // The first failing verdict in report order; empty when none fails.
  std::optional<Check> FirstFailure() const;
  bool AllPass() const { return !FirstFailure(); }
  bool operator==(const Verdicts&) const = default;
};

// The verdicts the report writes for these results, decided on the same
// stored doubles with the same comparisons.
Verdicts JudgeSlab(const slab::SlabResults& r);

// A stable name for scripts ("construction_deflection") and the check's
// meaning in plain words, Chinese and English.
std::string_view CheckKey(Check c);
std::string_view CheckNameZh(Check c);
std::string_view CheckNameEn(Check c);

// "pass", "fail", or "" where the report writes no verdict.
std::string_view VerdictText(Verdict v);

}  // namespace slabdesign
