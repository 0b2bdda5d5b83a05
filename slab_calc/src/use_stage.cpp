/*
 * Checks the composite slab in use: bending capacity, elastic stresses and deflection, each
 * computed first and then written to the report. The Form functions only calculate and the Write
 * functions only print and compare, so the numbers pass between them in UseStageStrength and
 * UseStageDeflection. Deflection reuses the characteristic loads g1k and q1k found with the
 * strength. CheckUseStage runs the whole sequence, and its order fixes the order of the report.
 */
#include "slab_calc/use_stage.h"

#include "extended.h"
#include "load_factor_values.h"
#include "report_writer.h"

namespace slab::calc {
namespace {

constexpr Ext a1 = kOne;

// Apf and a1fcBhc are stored before FirstType() is asked, since it can judge only by what u holds.
// Just one branch runs: the first type sets xp, yp and Mu, the other sets second_type, which
// carries its own Mu.
void FormLoadsAndCapacity(const SlabInput& in, const SlabSection& s, UseStageStrength& u) {
  const Ext L = in.L, fa = in.fa, fc = in.fc, hc = in.hc;
  // Area loads become line loads on the width B in millimetres: 4 kN/m2 on B = 200 gives 0.8 kN/m.
  u.g1k = Store((Ext(s.Gs) + s.Gc + in.SDL) * s.B / 1000);
  u.g1 = Store(PermanentFactor(in.factors) * u.g1k);
  u.q1k = Store(Ext(in.LIVE) * s.B / 1000);
  u.q1 = Store(VariableFactor(in.factors) * u.q1k);
  u.M = Store((Ext(u.g1) + u.q1) * kEighth * L * L);
  u.Apf = Store(Ext(s.Ap) * fa);
  u.a1fcBhc = Store(a1 * fc * s.B * hc);
  if (u.FirstType()) {
    // Depth at which the concrete force balances the sheet's: 200000 N with a1*fc = 10 and B =
    // 1000 gives 20 mm, so the lever arm yp is h0 - 10.
    u.xp = Store(Div(Ext(s.Ap) * fa, a1 * fc * s.B));
    u.yp = Store(Ext(s.h0) - Ext(u.xp) / 2);
    u.Mu = Store(kFourFifths * a1 * fc * u.xp * s.B * u.yp / 1000000);
  } else {
    u.second_type = FormSecondTypeResistance(in, s);
  }
}

void FormStresses(const SlabInput& in, const SlabSection& s, UseStageStrength& u) {
  const Ext L = in.L, aE = s.aE, Ap = s.Ap, B = s.B, h0 = s.h0;
  u.M2 = Store(kEighth * u.q1 * L * L);
  // Positive root of B*x^2/2 = aE*Ap*(h0-x), concrete below x being left out. With aE*Ap = 10000,
  // B = 1000 and h0 = 120 the root is 50000, so x = (50000-10000)/1000 = 40.
  u.xe = Store(Div(Sqrt(aE * aE * Ap * Ap + 2 * aE * B * Ap * h0) - aE * Ap, B));
  const Ext xe = u.xe;
  // I0 is in concrete units: the sheet's area and own inertia count aE times.
  u.I0 = Store(B * xe * xe * xe / 3 + aE * ((h0 - xe) * Ap * (h0 - xe) + s.ISX));
  u.W0C = Store(Div(Ext(u.I0), xe));
  u.s1 = Store(Div(Ext(u.M2) * 1000000, u.W0C));
  u.M3 = Store(kEighth * u.g1 * L * L);
  u.Wst = Store(Div(Ext(s.ISX), Ext(in.hs) - s.xc));
  u.W01 = Store(Div(Ext(u.I0), Ext(s.h) - xe));
  // Sequenced: the deck term's division faults first.
  const Ext deck = Div(Ext(u.M3) * 1000000, u.Wst);
  // The moment of g1 acts on the sheet alone and that of q1 on the composite section; aE turns the
  // latter's concrete-unit stress into steel stress.
  u.s2 = Store(deck + Div(aE * u.M2 * 1000000, u.W01));
}

void WriteLoads(const SlabInput& in, const SlabSection& s, const UseStageStrength& u, ReportWriter& w) {
  const Ext width_m = Ext(s.B) / 1000;
  w.Line("(二) 使用阶段计算");
  w.Line("");
  w.Line("(1) 荷载计算");
  w.Line("a. 恒荷载");
  w.Format("压型钢板自重: %0.3f kN/m2", {s.Gs});
  w.Format("现浇混凝土板自重: %0.3f kN/m2", {s.Gc});
  w.Format("附加恒载: %0.3f kN/m2", {in.SDL});
  w.Line("b. 使用阶段活荷载");
  w.Format("使用阶段活荷载: %0.3f kN/m2", {in.LIVE});
  w.Line("c. 组合楼板上作用的永久荷载标准值和设计值");
  w.Format("g1k=(%0.3f+%0.3f+%0.3f)*%0.2f=%0.2f kN/m", {s.Gs, s.Gc, in.SDL, width_m, u.g1k});
  // The template follows the load factors, so only the result is passed as a number.
  w.Format(PermanentLoadTemplate(in.factors), {u.g1});
  w.Line("d. 组合楼板上作用的使用阶段活荷载标准值和设计值");
  w.Format("q1k=(%0.3f)*%0.2f=%0.2f kN/m", {in.LIVE, width_m, u.q1k});
  w.Format(VariableLoadTemplate(in.factors), {u.q1});
  w.Line("");
  w.Line("(2) 内力计算");
  w.Line("使用阶段压型钢板所受到的最大弯矩为");
  w.Format("M=(1/8)*(g1+q1)*l*l=%0.2F kNm", {u.M});
  w.Line("");
}

void WriteCapacity(const SlabInput& in, const SlabSection& s, const UseStageStrength& u, ReportWriter& w) {
  w.Line("(3) 塑性计算");
  w.Format("Ap*f=%0.0F*%0.0F=%0.0f N", {s.Ap, in.fa, u.Apf});
  w.Format("a1*fc*B*hc=%0.0F*%0.0F*%0.0F*%0.0F=%0.0f N", {a1, in.fc, s.B, in.hc, u.a1fcBhc});
  if (u.FirstType()) {
    w.Line("Ap*f<a1*fc*B*hc, 应按第一类截面进行验算");
    w.Format("x=Ap*f/(a1*fc*B)=%0.2f mm", {u.xp});
    w.Format("yp=h0-x/2=%0.2f mm", {u.yp});
    w.Format("0.8*a1*fc*x*B*yp=%0.2f kNm", {u.Mu});
    // Both tests are strict, so equal moments write no verdict line.
    if (u.M < u.Mu) w.Line("M<0.8*a1*fc*x*B*yp, 满足承载力要求");
    if (u.M > u.Mu) w.Line("M>0.8*a1*fc*x*B*yp, 不满足承载力要求★★★");
    return;
  }
  if (u.Apf > u.a1fcBhc) w.Line("Ap*f>a1*fc*B*hc, 应按第二类截面进行验算★★★");
  // Set only for the second type; the return above keeps the first type from reaching this.
  const SecondTypeResistance& r = *u.second_type;
  w.Format("Ap2=0.5*(Ap-a1*fc*hc*B/f)=%0.2f mm2", {r.Ap2});
  w.Format("yp1=%0.2f mm, yp2=%0.2f mm", {r.yp1, r.yp2});
  w.Format("0.8*(a1*fc*hc*B*yp1+Ap2*f*yp2)=%0.2f kNm", {r.Mu});
  if (u.M < r.Mu) w.Line("M<0.8*(a1*fc*hc*B*yp1+Ap2*f*yp2), 满足承载力要求");
  if (u.M > r.Mu) w.Line("M>0.8*(a1*fc*hc*B*yp1+Ap2*f*yp2), 不满足承载力要求★★★");
}

void WriteStresses(const SlabInput& in, const UseStageStrength& u, ReportWriter& w) {
  w.Line("");
  w.Line("(4) 采用弹性计算方法验算");
  w.Line("a. 验算混凝土顶面的正应力：");
  w.Line("组合楼板在使用荷勒作用下的弯矩设计值M2");
  w.Format("M2=(1/8)*q*L*L=%0.3f kNm", {u.M2});
  w.Format("x=[-aE*Ap+(aE*aE*Ap*Ap+2*aE*B*Ap*h0)^0.5]/B=%0.2f mm", {u.xe});
  w.Format("I0=B*x^3/3+aE*[Is+Ap*(h0-x)^2]=%0.4E mm", {u.I0});
  w.Format("W0C=I0/x=%0.4E mm3", {u.W0C});
  w.Line("验算混凝土顶面的正应力");
  w.Format("s1=M2/Woc=%0.2f MPa", {u.s1});
  if (u.s1 < in.fc) w.Line("s1<fc, 满足规范要求");
  if (u.s1 > in.fc) w.Line("s1>fc, 不满足规范要求★★★");
  w.Line("b. 压型钢板的应力验算：");
  w.Line("施工阶段在混凝土作用下的弯矩设计M3");
  w.Format("M3=(1/8)*(g1)*L*L=%0.2F kNm", {u.M3});
  w.Format("Wst=Is/(hs-x)=%0.0f mm3", {u.Wst});
  w.Format("W01=I0/(h-x)=%0.0f mm3", {u.W01});
  w.Line("验算压型钢板的应力");
  w.Format("s2=M3/Wst+aE*M2/W01=%0.2f MPa", {u.s2});
  if (u.s2 < in.fa) w.Line("s2<fa, 满足规范要求");
  if (u.s2 > in.fa) w.Line("s2>fa, 不满足规范要求★★★");
  w.Line("");
  w.Line("(5) 使用阶段的挠度验算");
  // This heading belongs to the inertia line that WriteUseStageDeflection writes first, so that
  // call must come next on the same report.
  w.Line("组合截面惯性矩: ");
}

}  // namespace

UseStageStrength FormUseStageStrength(const SlabInput& in, const SlabSection& s) {
  UseStageStrength u;
  FormLoadsAndCapacity(in, s, u);
  FormStresses(in, s, u);
  return u;
}

void WriteUseStageStrength(const SlabInput& in, const SlabSection& s, const UseStageStrength& u,
                           Report& report, const DecimalSeparator& sep) {
  ReportWriter w(report, sep);
  WriteLoads(in, s, u, w);
  WriteCapacity(in, s, u, w);
  WriteStresses(in, u, w);
}

UseStageDeflection FormUseStageDeflection(const SlabInput& in, const SlabSection& s, const UseStageStrength& u) {
  UseStageDeflection d;
  const Ext L = in.L, aE = s.aE, xn = s.xn, hc1 = s.hc1, h0 = s.h0, Es = s.Es;
  // Here the concrete is divided by aE, giving steel units to match Es, and the full Ac counts,
  // unlike in I0. All parts are taken about xn.
  d.I = Store(Div(1, aE) * ((xn - hc1) * s.Ac * (xn - hc1) + s.Ic) + s.ISX + (h0 - xn) * s.Ap * (h0 - xn));
  d.Bs = Store(Es * d.I);
  d.Bl = Store(kHalf * Es * d.I);
  // The span goes to millimetres, while g1k and q1k need no factor because 1 kN/m equals 1 N/mm;
  // with Bs and Bl in N*mm2 the deflection comes out in millimetres.
  const Ext l2 = (L * 1000) * (L * 1000);
  const Ext l4 = l2 * l2;
  // Both terms stay extended until summed; the long-term one faults first.
  const Ext permanent = Div(l4 * u.g1k, d.Bl);
  const Ext live = Div(l4 * u.q1k, d.Bs);
  d.v = Store(kFiveOver384 * (permanent + live));
  // A span of 3.6 m allows 10 mm.
  d.vlim = Store(L * 1000 / 360);
  return d;
}

void WriteUseStageDeflection(const UseStageDeflection& d, Report& report, const DecimalSeparator& sep) {
  ReportWriter w(report, sep);
  w.Format("I=(1/ae)*(Ic+Ac*(xn-hc1)^2)+Is+Ap*(H0-XN)^2=%0.3e mm4", {d.I});
  w.Format("短期刚度 Bs=Es*I=%0.3E Nmm2", {d.Bs});
  w.Format("长期刚度 Bl=0.5*Es*I=%0.3E Nmm2", {d.Bl});
  w.Format("v=(5/384)*(qk*L^4/Bs+gk*L^4/Bl)=%0.2f mm", {d.v});
  w.Format("[v]=L/360=%0.2f mm", {d.vlim});
  if (d.v < d.vlim) w.Line("v<[v], 使用阶段挠度满足规范要求");
  if (d.v > d.vlim) w.Line("v>[v], 使用阶段挠度不满足规范要求★★★");
}

UseStage CheckUseStage(const SlabInput& in, const SlabSection& s, Report& report, const DecimalSeparator& sep) {
  UseStage u;
  u.strength = FormUseStageStrength(in, s);
  // Written before the deflection is formed, so the strength lines are already in the report if a
  // division there faults.
  WriteUseStageStrength(in, s, u.strength, report, sep);
  u.deflection = FormUseStageDeflection(in, s, u.strength);
  WriteUseStageDeflection(u.deflection, report, sep);
  return u;
}

}  // namespace slab::calc
