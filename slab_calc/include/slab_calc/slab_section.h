#pragma once
#include "slab_calc/decimal_separator.h"
#include "slab_calc/report.h"
#include "slab_calc/slab_input.h"

namespace slab::calc {

// One pitch of the deck and the concrete on it (mm, mm2, mm4, MPa, kN/m2).
struct SlabSection {
  double B = 0, Es = 0, aE = 0, IX = 0, ISX = 0, Bt = 0, Lw = 0, Ls = 0, xc = 0, Ap = 0;
  double h = 0, Ar = 0, Ac = 0, hc1 = 0, Ic = 0, h0 = 0, xn = 0, Gs = 0, Gc = 0;
};

inline constexpr double kSteelModulus = 206000;

// Forms ISX to Gc from the input and the B, Es, aE and IX already formed.
void FormSectionProperties(const SlabInput& in, SlabSection& s);

// The nine lines that open every report.
void WriteHeader(const SlabInput& in, const SlabSection& s, Report& report, const DecimalSeparator& sep);

}  // namespace slab::calc
