#include "slab_calc/construction_stage.h"

#include "slab_calc/extended.h"
#include "slab_calc/report_writer.h"

namespace slab {

ConstructionCheck CheckConstructionStage(const SlabInput& in, const SlabSection& s) {
  ConstructionCheck c;
  const Ext L = in.L;
  c.g1k = Store((Ext(s.Gs) + s.Gc) * s.B / 1000);
  c.g1 = Store(1.2L * c.g1k);
  c.q1k = Store(Ext(in.CONS) * s.B / 1000);
  c.q1 = Store(1.4L * c.q1k);
  const Ext span_limit = L * 1000 / 180;
  c.vlim = Store(span_limit < 20 ? span_limit : Ext(20));
  const Ext l2 = (L * 1000) * (L * 1000);
  c.v = Store(Div(l2 * l2 * ((Ext(c.q1k) + c.g1k) * 5), 79104000 * Ext(s.ISX)));
  c.M = Store((Ext(c.g1) + c.q1) * 0.125L * L * L);
  c.fWsc = Store(Div(Div(Ext(in.fa) * s.ISX, s.xc), 1000000));
  c.fWst = Store(Div(Div(Ext(in.fa) * s.ISX, Ext(in.hs) - s.xc), 1000000));
  return c;
}

void WriteConstructionStage(const SlabInput& in, const SlabSection& s, const ConstructionCheck& c,
                            Report& report, const DecimalSeparator& sep) {
  ReportWriter w(report, sep);
  auto line = [&](std::string_view text) { w.Line(text); };
  auto format = [&](std::string_view tmpl, std::initializer_list<long double> numbers) { w.Format(tmpl, numbers); };
  const Ext width_m = Ext(s.B) / 1000;

  line("(一) 施工阶段计算");
  line("");
  line("(1) 荷载计算");
  line("a. 恒荷载");
  format("压型钢板自重: %0.3f kN/m2", {s.Gs});
  format("现浇混凝土板自重: %0.3f kN/m2", {s.Gc});
  line("b. 施工活荷载");
  format("施工活荷载: %0.3f kN/m2", {in.CONS});
  line("c. 压型钢板上作用的永久荷载标准值和设计值");
  format("g1k=(%0.3f+%0.3f)*%0.2f=%0.2f kN/m", {s.Gs, s.Gc, width_m, c.g1k});
  format("g1=1.2*g1k=%0.2f kN/m", {c.g1});
  line("d. 压型钢板上作用的施工活荷载标准值和设计值");
  format("q1k=(%0.3f)*%0.2f=%0.2f kN/m", {in.CONS, width_m, c.q1k});
  format("q1=1.4*q1k=%0.2f kN/m", {c.q1});
  line("");
  line("(2) 内力计算");
  line("施工阶段压型钢板所受到的最大弯矩为");
  format("M=(1/8)*(g1+q1)*l*l=%0.2F kNm", {c.M});
  line("");
  line("(3) 强度计算");
  line("验算压型钢板在施工阶段的承载力");
  format(c.M < c.fWsc ? "M=%0.2F < fWsc = %0.2f (kNm)" : "M=%0.2F >= fWsc = %0.2f (kNm), ★★★", {c.M, c.fWsc});
  format(c.M < c.fWst ? "M=%0.2F < fWst = %0.2f (kNm)" : "M=%0.2F >= fWst = %0.2f (kNm), ★★★", {c.M, c.fWst});
  line("");
  line("(4) 挠度计算 ");
  format("[v]=min(l/180,20)=%0.2f mm", {c.vlim});
  format("v=5(qk+gk)*L^4/(384*Es*Is)=%0.2f mm", {c.v});
  line(c.v < c.vlim ? "v<[v], 满足挠度设计要求" : "v>[v], 不满足挠度设计要求★★★");
  line("");
}

}  // namespace slab
