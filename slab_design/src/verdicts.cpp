/*
 * Compares each check's acting figure with its limit and gathers the verdicts in an array indexed
 * by check.
 */
#include "slab_design/verdicts.h"

namespace slab::design {

std::optional<Check> Verdicts::FirstFailure() const {
  // The order of kChecks decides which failure is named when several checks fail.
  for (const Check c : kChecks) {
    if ((*this)[c] == Verdict::Fail) return c;
  }
  return std::nullopt;
}

Verdict Judge(Check c, const slab::calc::SlabResults& r) {
  const std::optional<double> limit = LimitValue(c, r);
  if (!limit) return Verdict::None;
  const double acting = FigureValue(Info(c).acting, r);
  if (acting < *limit) return Verdict::Pass;
  // Equality fails only under BelowPasses: 120 against 120 is Fail there and None otherwise.
  if (Info(c).comparison == Comparison::BelowPasses || acting > *limit) return Verdict::Fail;
  return Verdict::None;
}

Verdicts JudgeSlab(const slab::calc::SlabResults& r) {
  Verdicts v;
  for (const Check c : kChecks) v.of[static_cast<std::size_t>(c)] = Judge(c, r);
  return v;
}

std::string_view VerdictText(Verdict v) {
  switch (v) {
    case Verdict::Pass:
      return "pass";
    case Verdict::Fail:
      return "fail";
    case Verdict::None:
      break;
  }
  return "";
}

}  // namespace slab::design
