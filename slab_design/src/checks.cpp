/*
 * Finds the limit a check is held to and how much of it the acting figure takes up, both read from
 * the stored results through the check's Info entry.
 */
#include "slab_design/checks.h"

#include <cmath>

namespace slab::design {
namespace {

double StrengthValue(Strength s, const slab::calc::SlabResults& r) {
  return s == Strength::Concrete ? r.input.fc : r.input.fa;
}

}  // namespace

std::string_view CheckKey(Check c) { return Info(c).key; }
std::string_view CheckNameZh(Check c) { return Info(c).zh; }
std::string_view CheckNameEn(Check c) { return Info(c).en; }

std::optional<double> LimitValue(Check c, const slab::calc::SlabResults& r) {
  const auto& limit = Info(c).limit;
  if (const Strength* s = std::get_if<Strength>(&limit)) return StrengthValue(*s, r);
  const Figure f = std::get<Figure>(limit);
  // Asked for directly because FigureValue puts Mu in place of a missing resistance, while an
  // empty limit must reach Judge as no verdict.
  if (f == Figure::UseMu) return GoverningResistance(r.strength);
  return FigureValue(f, r);
}

std::optional<double> CheckRatio(const slab::calc::SlabResults& r, Check c) {
  const std::optional<double> limit = LimitValue(c, r);
  if (!limit || *limit == 0) return std::nullopt;
  // An acting value of 90 against a limit of 120 gives 0.75.
  const double q = FigureValue(Info(c).acting, r) / *limit;
  if (!std::isfinite(q)) return std::nullopt;
  return q;
}

}  // namespace slab::design
