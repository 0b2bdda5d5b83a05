#include "slab_calc/calculate_slab.h"

#include <utility>

#include "slab_calc/extended.h"
#include "slab_calc/text_to_number.h"

namespace slab {

SlabResults CalculateSlab(const BoxTexts& texts, Report& report, const DecimalSeparator& sep) {
  auto read = [&](Input i) { return TextToDouble(texts[Index(i)], sep); };
  SlabResults r;
  SlabInput& in = r.input;
  SlabSection& s = r.section;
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
  r.construction = CheckConstructionStage(in, s);

  report.ClearReport();
  WriteHeader(in, s, report, sep);
  WriteConstructionStage(in, s, r.construction, report, sep);
  UseStage u = CheckUseStage(in, s, report, sep);
  r.strength = std::move(u.strength);
  r.deflection = u.deflection;
  return r;
}

}  // namespace slab
