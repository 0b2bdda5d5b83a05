#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "slab_calc/calculate_slab.h"
#include "slab_design/checks.h"

namespace slab::design {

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

// The verdict the report writes for one check, decided on the same stored
// doubles with the same comparison.
Verdict Judge(Check c, const slab::calc::SlabResults& r);

// The verdicts the report writes for these results.
Verdicts JudgeSlab(const slab::calc::SlabResults& r);

// "pass", "fail", or "" where the report writes no verdict.
std::string_view VerdictText(Verdict v);

}  // namespace slab::design
