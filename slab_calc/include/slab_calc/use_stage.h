#pragma once
#include <optional>

#include "slab_calc/decimal_separator.h"
#include "slab_calc/report.h"
#include "slab_calc/second_type_section.h"
#include "slab_calc/slab_input.h"
#include "slab_calc/slab_section.h"

namespace slab::calc {

// The composite slab in use: loads, plastic capacity, elastic stresses.
struct UseStageStrength {
  double g1k = 0, g1 = 0, q1k = 0, q1 = 0, M = 0;
  double Apf = 0;       // Ap*f, N
  double a1fcBhc = 0;   // a1*fc*B*hc, N
  // First-type section only (Ap*f < a1*fc*B*hc).
  double xp = 0, yp = 0, Mu = 0;
  // Every other section.
  std::optional<SecondTypeResistance> second_type;
  double M2 = 0, xe = 0, I0 = 0, W0C = 0, s1 = 0, M3 = 0, Wst = 0, W01 = 0, s2 = 0;

  bool FirstType() const { return Apf < a1fcBhc; }
};

// The composite slab's deflection (mm4, N*mm2, mm).
struct UseStageDeflection {
  double I = 0, Bs = 0, Bl = 0, v = 0, vlim = 0;
};

struct UseStage {
  UseStageStrength strength;
  UseStageDeflection deflection;
};

// Forms the use-stage quantities and appends its block, which ends the
// report. A fault while forming the loads, capacity and stresses leaves no
// line of the block; one in the deflection leaves "组合截面惯性矩: " last.
// The quantities come back for callers that judge the verdicts themselves.
UseStage CheckUseStage(const SlabInput& in, const SlabSection& s, Report& report, const DecimalSeparator& sep);

UseStageStrength FormUseStageStrength(const SlabInput& in, const SlabSection& s);
void WriteUseStageStrength(const SlabInput& in, const SlabSection& s, const UseStageStrength& u,
                           Report& report, const DecimalSeparator& sep);
UseStageDeflection FormUseStageDeflection(const SlabInput& in, const SlabSection& s, const UseStageStrength& u);
void WriteUseStageDeflection(const UseStageDeflection& d, Report& report, const DecimalSeparator& sep);

}  // namespace slab::calc
