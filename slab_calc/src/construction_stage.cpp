#include "slab_calc/construction_stage.h"

#include "extended.h"
#include "load_factor_values.h"
#include "report_writer.h"

namespace slab::calc {

ConstructionCheck CheckConstructionStage(const SlabInput& in, const SlabSection& s) {
  ConstructionCheck c;
  const Ext L = in.L;
  c.g1k = Store((Ext(s.Gs) + s.Gc) * s.B / 1000);
  c.g1 = Store(PermanentFactor(in.factors) * c.g1k);
  c.q1k = Store(Ext(in.CONS) * s.B / 1000);
  c.q1 = Store(VariableFactor(in.factors) * c.q1k);
  const Ext span_limit = L * 1000 / 180;
  c.vlim = Store(span_limit < 20 ? span_limit : Ext(20));
  const Ext l2 = (L * 1000) * (L * 1000);
  c.v = Store(Div(l2 * l2 * ((Ext(c.q1k) + c.g1k) * 5), 79104000 * Ext(s.ISX)));
  c.M = Store((Ext(c.g1) + c.q1) * kEighth * L * L);
  c.fWsc = Store(Div(Div(Ext(in.fa) * s.ISX, s.xc), 1000000));
  c.fWst = Store(Div(Div(Ext(in.fa) * s.ISX, Ext(in.hs) - s.xc), 1000000));
  return c;
}

void WriteConstructionStage(const SlabInput& in, const SlabSection& s, const ConstructionCheck& c,
                            Report& report, const DecimalSeparator& sep) {
  ReportWriter w(report, sep);
  const Ext width_m = Ext(s.B) / 1000;

  w.Line("(一) 施工阶段计算");
  w.Line("");
  w.Line("(1) 荷载计算");
  w.Line("a. 恒荷载");
  w.Format("压型钢板自重: %0.3f kN/m2", {s.Gs});
  w.Format("现浇混凝土板自重: %0.3f kN/m2", {s.Gc});
  w.Line("b. 施工活荷载");
  w.Format("施工活荷载: %0.3f kN/m2", {in.CONS});
  w.Line("c. 压型钢板上作用的永久荷载标准值和设计值");
  w.Format("g1k=(%0.3f+%0.3f)*%0.2f=%0.2f kN/m", {s.Gs, s.Gc, width_m, c.g1k});
  w.Format(PermanentLoadTemplate(in.factors), {c.g1});
  w.Line("d. 压型钢板上作用的施工活荷载标准值和设计值");
  w.Format("q1k=(%0.3f)*%0.2f=%0.2f kN/m", {in.CONS, width_m, c.q1k});
  w.Format(VariableLoadTemplate(in.factors), {c.q1});
  w.Line("");
  w.Line("(2) 内力计算");
  w.Line("施工阶段压型钢板所受到的最大弯矩为");
  w.Format("M=(1/8)*(g1+q1)*l*l=%0.2F kNm", {c.M});
  w.Line("");
  w.Line("(3) 强度计算");
  w.Line("验算压型钢板在施工阶段的承载力");
  w.Format(c.M < c.fWsc ? "M=%0.2F < fWsc = %0.2f (kNm)" : "M=%0.2F >= fWsc = %0.2f (kNm), ★★★", {c.M, c.fWsc});
  w.Format(c.M < c.fWst ? "M=%0.2F < fWst = %0.2f (kNm)" : "M=%0.2F >= fWst = %0.2f (kNm), ★★★", {c.M, c.fWst});
  w.Line("");
  w.Line("(4) 挠度计算 ");
  w.Format("[v]=min(l/180,20)=%0.2f mm", {c.vlim});
  w.Format("v=5(qk+gk)*L^4/(384*Es*Is)=%0.2f mm", {c.v});
  w.Line(c.v < c.vlim ? "v<[v], 满足挠度设计要求" : "v>[v], 不满足挠度设计要求★★★");
  w.Line("");
}

}  // namespace slab::calc
