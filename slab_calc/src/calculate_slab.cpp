#include "slab_calc/calculate_slab.h"

#include <utility>

#include "extended.h"
#include "slab_calc/text_to_number.h"

namespace slab::calc {

namespace {

SlabResults WithPrepared(const PreparedSlab& slab) {
  SlabResults r;
  r.input = slab.input;
  r.section = slab.section;
  r.construction = slab.construction;
  return r;
}

}  // namespace

PreparedSlab PrepareSlab(const BoxTexts& texts, const DecimalSeparator& sep, LoadFactors factors) {
  auto read = [&](Input i) { return TextToDouble(texts[Index(i)], sep); };
  PreparedSlab p;
  SlabInput& in = p.input;
  in.factors = factors;
  SlabSection& s = p.section;
  // The order of conversion decides which bad box or fault is reported.
  in.B1 = read(Input::B1);
  in.B2 = read(Input::B2);
  in.B3 = read(Input::B3);
  s.B = Store(Ext(in.B1) + in.B2 + in.B3 + in.B2 + in.B1);
  s.Es = kSteelModulus;
  in.Ec = read(Input::Ec);
  s.aE = Store(Div(s.Es, in.Ec));
  in.hs = read(Input::hs);
  in.TK = read(Input::TK);
  in.hc = read(Input::hc);
  in.L = read(Input::L);
  in.fa = read(Input::fa);
  in.fc = read(Input::fc);
  in.CONS = read(Input::CONS);
  in.SDL = read(Input::SDL);
  in.LIVE = read(Input::LIVE);
  s.IX = Store(TextToExtended(texts[Index(Input::Is)], sep) * 10000);
  FormSectionProperties(in, s);
  p.construction = CheckConstructionStage(in, s);
  return p;
}

PreparedSlab AtSpan(PreparedSlab slab, double L) {
  slab.input.L = L;
  slab.construction = CheckConstructionStage(slab.input, slab.section);
  return slab;
}

SlabResults CheckAndWriteSlab(const PreparedSlab& slab, Report& report, const DecimalSeparator& sep) {
  SlabResults r = WithPrepared(slab);
  report.ClearReport();
  WriteHeader(r.input, r.section, report, sep);
  WriteConstructionStage(r.input, r.section, r.construction, report, sep);
  UseStage u = CheckUseStage(r.input, r.section, report, sep);
  r.strength = std::move(u.strength);
  r.deflection = u.deflection;
  return r;
}

SlabResults CheckSlab(const PreparedSlab& slab) {
  SlabResults r = WithPrepared(slab);
  r.strength = FormUseStageStrength(r.input, r.section);
  r.deflection = FormUseStageDeflection(r.input, r.section, r.strength);
  return r;
}

SlabResults CalculateSlab(const BoxTexts& texts, Report& report, const DecimalSeparator& sep, LoadFactors factors) {
  return CheckAndWriteSlab(PrepareSlab(texts, sep, factors), report, sep);
}

}  // namespace slab::calc
