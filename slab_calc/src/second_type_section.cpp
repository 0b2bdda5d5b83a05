#include "slab_calc/second_type_section.h"

#include <algorithm>

#include "extended.h"

namespace slab::calc {
namespace {

constexpr Ext a1 = kOne;

// Depth of the resultant of the compressed part of the sheet. The compression
// fills the sheet's centreline from the top: the two top flanges (2*B1 at
// depth hc), then both webs to equal depths, then the bottom flange (at
// hc + hs); it never covers more than the whole sheet.
Ext CompressionDepth(const SlabInput& in, const SlabSection& s, Ext Ap2) {
  const Ext hc = in.hc, hs = in.hs, TK = in.TK;
  const Ext flanges = 2 * Ext(in.B1) * TK;
  if (Ap2 <= flanges) return hc;
  const Ext in_webs = Ap2 - flanges;
  const Ext webs = 2 * Ext(s.Lw) * TK;
  if (in_webs <= webs) {
    // Along a web, one millimetre of depth holds Lw/hs of sheet length.
    const Ext depth = Div(in_webs * hs, 2 * TK * s.Lw);
    return Div(flanges * hc + in_webs * (hc + depth / 2), Ap2);
  }
  const Ext in_bottom = std::min(in_webs - webs, Ext(in.B3) * TK);
  return Div(flanges * hc + webs * (hc + hs / 2) + in_bottom * (hc + hs), flanges + webs + in_bottom);
}

}  // namespace

SecondTypeResistance FormSecondTypeResistance(const SlabInput& in, const SlabSection& s) {
  SecondTypeResistance r;
  const Ext fc = in.fc, fa = in.fa, hc = in.hc, B = s.B, Ap = s.Ap;
  r.Ap2 = Store(kHalf * (Ap - Div(a1 * fc * hc * B, fa)));
  r.yc2 = Store(CompressionDepth(in, s, r.Ap2));
  r.yt = Store(Div(Ap * s.h0 - Ext(r.Ap2) * r.yc2, Ap - r.Ap2));
  r.yp1 = Store(Ext(r.yt) - hc / 2);
  r.yp2 = Store(Ext(r.yt) - r.yc2);
  r.Mu = Store(kFourFifths * (a1 * fc * hc * B * r.yp1 + Ext(r.Ap2) * fa * r.yp2) / 1000000);
  return r;
}

}  // namespace slab::calc
