#pragma once
#include "slab_calc/slab_input.h"
#include "slab_calc/slab_section.h"

namespace slab::calc {

// Plastic resistance when the neutral axis lies in the deck (Ap*f >= a1*fc*B*hc):
// the concrete above the deck is fully compressed, the deck carries
// compression over its upper part Ap2 and tension over the rest.
//   Ap2 = 0.5*(Ap - a1*fc*hc*B/fa)
//   Mu  = 0.8*(a1*fc*hc*B*yp1 + Ap2*fa*yp2) / 10^6
// yp1 and yp2 are the lever arms from the tension resultant of the deck to
// the concrete resultant (depth hc/2) and to the deck's compression resultant.
struct SecondTypeResistance {
  double Ap2 = 0;  // compressed part of the deck, mm2
  double yc2 = 0;  // depth of its resultant below the slab top, mm
  double yt = 0;   // depth of the tension resultant, mm
  double yp1 = 0, yp2 = 0;  // mm
  double Mu = 0;   // kN*m
};

SecondTypeResistance FormSecondTypeResistance(const SlabInput& in, const SlabSection& s);

}  // namespace slab::calc
