/*
 * Derives the geometry of the sheet, the concrete and the composite section for a width B, and
 * writes the report's opening lines. FormSectionProperties fills s in place and has to come before
 * WriteHeader, which prints ISX. Depths run downward: xc from the sheet's top flange, hc1, h0 and
 * xn from the top of the slab.
 */
#include "slab_calc/slab_section.h"

#include <string>

#include "extended.h"
#include "report_writer.h"

namespace slab::calc {

// B, IX and aE must already be set in s, and later steps read fields stored by earlier ones.
void FormSectionProperties(const SlabInput& in, SlabSection& s) {
  const Ext B1 = in.B1, B2 = in.B2, B3 = in.B3, hs = in.hs, hc = in.hc, TK = in.TK;
  s.ISX = Store(Div(s.IX, Div(1000, s.B)));
  s.Bt = Store(B2 + B3 + B2);
  s.Lw = Store(Sqrt(B2 * B2 + hs * hs));
  s.Ls = Store(B1 + s.Lw + B3 + s.Lw + B1);
  s.xc = Store(Div((Ext(s.Lw) * hs / 2) * 2 + (B1 * 0) * 2 + hs * B3, s.Ls));
  s.Ap = Store(Ext(s.Ls) * TK);
  s.h = Store(hc + hs);
  s.Ar = Store((B2 + B2 + B3 + B3) * kHalf * hs);
  s.Ac = Store(hc * s.B + s.Ar);
  const Ext rib_depth = Div((2 * B3 + s.Bt) * hs / 3, Ext(s.Bt) + B3);
  s.hc1 = Store(Div((rib_depth + hc) * s.Ar + hc * s.B * (hc / 2), s.Ac));
  // Both parts are first taken about depth hc, where slab and rib meet: B*hc^3/3 and
  // (3*B3+Bt)*hs^3/12. The last term moves the sum to the centroid at hc1.
  s.Ic = Store((4 * Ext(s.B) * hc * hc * hc + (3 * B3 + s.Bt) * hs * hs * hs) * kTwelfth -
               Ext(s.Ac) * (s.hc1 - hc) * (s.hc1 - hc));
  s.h0 = Store(Ext(s.xc) + hc);
  s.xn = Store(Div(Ext(s.Ac) * s.hc1 + Ext(s.aE) * s.Ap * s.h0, Ext(s.Ap) * s.aE + s.Ac));
  s.Gs = Store(Div(Ext(s.Ap) * 75, s.B) / 1000);
  s.Gc = Store(Div(Ext(s.Ac), s.B) * kThousandth * 25);
}

void WriteHeader(const SlabInput& in, const SlabSection& s, Report& report, const DecimalSeparator& sep) {
  ReportWriter w(report, sep);
  // Only a report with other factors than the designed ones names them, so
  // the default report stays as it always was.
  if (const std::string factors = LoadFactorsReportLine(in.factors); !factors.empty()) w.Line(factors);
  w.Line("压型钢板组合楼板计算");
  w.Line("");
  w.Line("压型钢板参数");
  w.Format("B1=%0.0F, B2=%0.0F, B3=%0.0F (mm)", {in.B1, in.B2, in.B3});
  w.Format("HS=%0.0F, HC=%0.0F, TK=%0.0F (mm)", {in.hs, in.hc, in.TK});
  w.Format("楼板跨度 L=%0.3f (m)", {in.L});
  w.Format("计算宽度 B=%0.0f (mm)", {s.B});
  w.Format("每米惯性矩 IX =%0.3e (mm4)", {s.IX});
  w.Format("计算宽度的惯性矩 ISX =%0.3e (mm4)", {s.ISX});
}

}  // namespace slab::calc
