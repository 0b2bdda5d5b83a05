#include "slab_design/verdicts.h"

namespace slabdesign {
namespace {

struct CheckNames {
  std::string_view key, zh, en;
};

constexpr std::array<CheckNames, kCheckCount> kNames = {{
    {"construction_top_fibre", "施工阶段压型钢板顶面强度", "construction-stage strength at the deck top"},
    {"construction_bottom_fibre", "施工阶段压型钢板底面强度", "construction-stage strength at the deck bottom"},
    {"construction_deflection", "施工阶段挠度", "construction-stage deflection"},
    {"use_capacity", "使用阶段受弯承载力", "use-stage flexural capacity"},
    {"use_concrete_stress", "使用阶段混凝土顶面应力", "use-stage stress at the concrete top"},
    {"use_deck_stress", "使用阶段压型钢板应力", "use-stage stress in the deck"},
    {"use_deflection", "使用阶段挠度", "use-stage deflection"},
}};

// The construction stage writes one of its two lines for every value.
Verdict PassUnlessAtLeast(double value, double limit) { return value < limit ? Verdict::Pass : Verdict::Fail; }

// The use stage compares strictly both ways and writes nothing at equality.
Verdict StrictBothWays(double value, double limit) {
  if (value < limit) return Verdict::Pass;
  if (value > limit) return Verdict::Fail;
  return Verdict::None;
}

Verdict CapacityVerdict(const slab::UseStageStrength& u) {
  if (u.FirstType()) return StrictBothWays(u.M, u.Mu);
  // The core forms a second-type resistance for every other section.
  return u.second_type ? StrictBothWays(u.M, u.second_type->Mu) : Verdict::None;
}

}  // namespace

std::optional<Check> Verdicts::FirstFailure() const {
  for (const Check c : kChecks) {
    if ((*this)[c] == Verdict::Fail) return c;
  }
  return std::nullopt;
}

Verdicts JudgeSlab(const slab::SlabResults& r) {
  const slab::ConstructionCheck& c = r.construction;
  Verdicts v;
  auto set = [&v](Check check, Verdict verdict) { v.of[static_cast<std::size_t>(check)] = verdict; };
  set(Check::ConstructionTopFibre, PassUnlessAtLeast(c.M, c.fWsc));
  set(Check::ConstructionBottomFibre, PassUnlessAtLeast(c.M, c.fWst));
  set(Check::ConstructionDeflection, PassUnlessAtLeast(c.v, c.vlim));
  set(Check::Capacity, CapacityVerdict(r.strength));
  set(Check::ConcreteStress, StrictBothWays(r.strength.s1, r.input.fc));
  set(Check::DeckStress, StrictBothWays(r.strength.s2, r.input.fa));
  set(Check::UseDeflection, StrictBothWays(r.deflection.v, r.deflection.vlim));
  return v;
}

std::string_view CheckKey(Check c) { return kNames[static_cast<std::size_t>(c)].key; }
std::string_view CheckNameZh(Check c) { return kNames[static_cast<std::size_t>(c)].zh; }
std::string_view CheckNameEn(Check c) { return kNames[static_cast<std::size_t>(c)].en; }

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

}  // namespace slabdesign
