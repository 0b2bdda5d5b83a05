// The Calculate button with fourteen arbitrary box texts.
//
// Input: byte 0 picks the decimal symbol (its value modulo 3) and the load
// factors (its top bit: those in force); the rest is the box texts, one per
// line in the order of the boxes (B1 ... Is); a box the input does not reach
// keeps the worked example's text, so that short inputs already run whole
// reports.
//
// Properties:
//  - the factors in force add one first line naming them, and nothing else
//    of the report's shape changes;
//  - the run completes, or fails with one of five messages: "'<text>' is not
//    a valid floating point value" for the first box in conversion order
//    that is no number, or a floating-point fault;
//  - a failure before the report is cleared leaves the earlier report as it
//    was; the report is cleared only when all fourteen texts are numbers; a
//    failure after it leaves the header and the construction-stage block,
//    ending either there or at the use stage's "组合截面惯性矩: " row;
//  - a complete report holds only finite quantities, never INF or NAN, has
//    the row count its verdicts imply, and every verdict row agrees with the
//    stored values it compares; each "★★★" stands for a failed comparison.
#include <algorithm>
#include <cmath>
#include <string>

#include "fuzz_support.h"
#include "slab_calc/calculate_slab.h"
#include "slab_calc/slab_error.h"
#include "slab_calc/text_to_number.h"

namespace {

using slab::calc::Input;

constexpr Input kConversionOrder[] = {Input::B1, Input::B2,  Input::B3,   Input::Ec,  Input::hs,
                                      Input::TK, Input::hc,  Input::L,    Input::fa,  Input::fc,
                                      Input::CONS, Input::SDL, Input::LIVE, Input::Is};

const slab::calc::BoxTexts kWorkedExample = {"56", "15", "58", "75", "80", "1.2", "2.4",
                                       "1.5", "1.5", "2.5", "215", "11.9", "28000", "100"};

constexpr std::string_view kEarlierReport = "earlier report";
constexpr std::string_view kFirstHeaderLine = "压型钢板组合楼板计算";
constexpr std::string_view kDeflectionHeading = "组合截面惯性矩: ";
constexpr std::size_t kHeaderAndConstruction = 9 + 29;

std::size_t Count(const std::vector<std::string>& lines, std::string_view line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

std::size_t CountContaining(const std::vector<std::string>& lines, std::string_view part) {
  return static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// The one line that starts with `start` and contains `part`.
const std::string& LineWith(const std::vector<std::string>& lines, std::string_view start, std::string_view part) {
  const std::string* found = nullptr;
  for (const std::string& l : lines) {
    if (l.rfind(start, 0) == 0 && l.find(part) != std::string::npos) {
      FUZZ_CHECK(found == nullptr, "two lines with " + std::string(part));
      found = &l;
    }
  }
  FUZZ_CHECK(found != nullptr, "no line with " + std::string(part));
  return *found;
}


void CheckFinite(std::initializer_list<double> values, const char* group) {
  for (const double v : values) FUZZ_CHECK(std::isfinite(v), std::string("a quantity of ") + group + " is not finite");
}

void CheckCompleteReport(const slab::calc::SlabResults& r, const std::vector<std::string>& lines,
                         const std::string& input) {
  const slab::calc::SlabInput& in = r.input;
  const slab::calc::SlabSection& s = r.section;
  const slab::calc::ConstructionCheck& c = r.construction;
  const slab::calc::UseStageStrength& u = r.strength;
  const slab::calc::UseStageDeflection& d = r.deflection;
  CheckFinite({in.B1, in.B2, in.B3, in.hs, in.hc, in.TK, in.L, in.SDL, in.CONS, in.LIVE, in.fa, in.fc, in.Ec}, "input");
  CheckFinite({s.B, s.Es, s.aE, s.IX, s.ISX, s.Bt, s.Lw, s.Ls, s.xc, s.Ap, s.h, s.Ar, s.Ac, s.hc1, s.Ic, s.h0, s.xn,
               s.Gs, s.Gc},
              "the section");
  CheckFinite({c.g1k, c.g1, c.q1k, c.q1, c.vlim, c.v, c.M, c.fWsc, c.fWst}, "the construction stage");
  CheckFinite({u.g1k, u.g1, u.q1k, u.q1, u.M, u.Apf, u.a1fcBhc, u.xp, u.yp, u.Mu, u.M2, u.xe, u.I0, u.W0C, u.s1, u.M3,
               u.Wst, u.W01, u.s2},
              "the use stage");
  CheckFinite({d.I, d.Bs, d.Bl, d.v, d.vlim}, "the deflection");
  FUZZ_CHECK(u.FirstType() == !u.second_type.has_value(), input);
  if (u.second_type) {
    const slab::calc::SecondTypeResistance& t = *u.second_type;
    CheckFinite({t.Ap2, t.yc2, t.yt, t.yp1, t.yp2, t.Mu}, "the second-type section");
  }
  for (const std::string& l : lines) {
    FUZZ_CHECK(l.find("INF") == std::string::npos && l.find("NAN") == std::string::npos, fuzz::Quoted(l));
  }
  FUZZ_CHECK(lines.size() > kHeaderAndConstruction && lines[0] == kFirstHeaderLine, input);

  // Construction stage: the strength verdicts are strict for passing.
  int failures = 0;
  const std::string& top = LineWith(lines, "M=", "fWsc");
  const std::string& bottom = LineWith(lines, "M=", "fWst");
  FUZZ_CHECK((c.M < c.fWsc) == (top.find(" < fWsc = ") != std::string::npos), fuzz::Quoted(top));
  FUZZ_CHECK((c.M < c.fWst) == (bottom.find(" < fWst = ") != std::string::npos), fuzz::Quoted(bottom));
  failures += !(c.M < c.fWsc);
  failures += !(c.M < c.fWst);
  FUZZ_CHECK(Count(lines, "v<[v], 满足挠度设计要求") == (c.v < c.vlim ? 1u : 0u), input);
  FUZZ_CHECK(Count(lines, "v>[v], 不满足挠度设计要求★★★") == (c.v < c.vlim ? 0u : 1u), input);
  failures += !(c.v < c.vlim);

  // Use stage: strict both ways, no row at equality.
  const bool first = u.Apf < u.a1fcBhc;
  FUZZ_CHECK(Count(lines, "Ap*f<a1*fc*B*hc, 应按第一类截面进行验算") == (first ? 1u : 0u), input);
  FUZZ_CHECK(Count(lines, "Ap*f>a1*fc*B*hc, 应按第二类截面进行验算★★★") == (u.Apf > u.a1fcBhc ? 1u : 0u), input);
  failures += u.Apf > u.a1fcBhc;
  const double Mu = first ? u.Mu : u.second_type->Mu;
  const std::size_t pass_rows = Count(lines, "M<0.8*a1*fc*x*B*yp, 满足承载力要求") +
                                Count(lines, "M<0.8*(a1*fc*hc*B*yp1+Ap2*f*yp2), 满足承载力要求");
  const std::size_t fail_rows = Count(lines, "M>0.8*a1*fc*x*B*yp, 不满足承载力要求★★★") +
                                Count(lines, "M>0.8*(a1*fc*hc*B*yp1+Ap2*f*yp2), 不满足承载力要求★★★");
  FUZZ_CHECK(pass_rows == (u.M < Mu ? 1u : 0u) && fail_rows == (u.M > Mu ? 1u : 0u), input);
  failures += u.M > Mu;
  FUZZ_CHECK(Count(lines, "s1<fc, 满足规范要求") == (u.s1 < in.fc ? 1u : 0u), input);
  FUZZ_CHECK(Count(lines, "s1>fc, 不满足规范要求★★★") == (u.s1 > in.fc ? 1u : 0u), input);
  failures += u.s1 > in.fc;
  FUZZ_CHECK(Count(lines, "s2<fa, 满足规范要求") == (u.s2 < in.fa ? 1u : 0u), input);
  FUZZ_CHECK(Count(lines, "s2>fa, 不满足规范要求★★★") == (u.s2 > in.fa ? 1u : 0u), input);
  failures += u.s2 > in.fa;
  FUZZ_CHECK(Count(lines, "v<[v], 使用阶段挠度满足规范要求") == (d.v < d.vlim ? 1u : 0u), input);
  FUZZ_CHECK(Count(lines, "v>[v], 使用阶段挠度不满足规范要求★★★") == (d.v > d.vlim ? 1u : 0u), input);
  failures += d.v > d.vlim;
  FUZZ_CHECK(CountContaining(lines, "★★★") == static_cast<std::size_t>(failures), input);

  // 48 use-stage rows are always there; the rest follow the comparisons.
  std::size_t use_rows = 48 + (first ? 4 : (u.Apf > u.a1fcBhc ? 1 : 0) + 3) + (u.M != Mu) + (u.s1 != in.fc) +
                         (u.s2 != in.fa) + (d.v != d.vlim);
  FUZZ_CHECK(lines.size() == kHeaderAndConstruction + use_rows,
             std::to_string(lines.size()) + " lines, expected " + std::to_string(kHeaderAndConstruction + use_rows));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const slab::calc::DecimalSeparator& sep = fuzz::PickSeparator(data[0]);
  slab::calc::BoxTexts texts = kWorkedExample;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::size_t box = 0;
  for (std::size_t start = 0; box < slab::calc::kInputCount && start <= rest.size(); ++box) {
    const std::size_t end = std::min(rest.find('\n', start), rest.size());
    texts[box] = std::string(rest.substr(start, end - start));
    start = end + 1;
  }
  std::string input;
  for (const std::string& t : texts) input += fuzz::Quoted(t) + " ";

  // The first box in conversion order that is no number.
  std::optional<Input> first_bad;
  for (const Input i : kConversionOrder) {
    try {
      slab::calc::TextToExtended(texts[slab::calc::Index(i)], sep);
    } catch (const slab::calc::SlabError&) {
      first_bad = i;
      break;
    }
  }

  const slab::calc::LoadFactors factors =
      (data[0] & 0x80) != 0 ? slab::calc::LoadFactors::kGb55001 : slab::calc::LoadFactors::kGb50009;
  slab::calc::StringListReport report;
  report.AddReportLine(kEarlierReport);
  std::optional<std::string> error;
  slab::calc::SlabResults results;
  try {
    results = slab::calc::CalculateSlab(texts, report, sep, factors);
  } catch (const slab::calc::SlabError& e) {
    error = e.message();
  }
  std::vector<std::string> lines = report.lines();
  // A cleared report opens with the factors' line when they are not the
  // designed ones; the shape checks below hold for what follows it.
  const std::string factors_line = slab::calc::LoadFactorsReportLine(factors);
  if (!factors_line.empty() && !(lines.size() == 1 && lines[0] == kEarlierReport)) {
    FUZZ_CHECK(!lines.empty() && lines[0] == factors_line, "no line naming the factors: " + input);
    lines.erase(lines.begin());
  }
  if (!error) FUZZ_CHECK(results.input.factors == factors, input);

  if (!error) {
    FUZZ_CHECK(!first_bad, input);
    CheckCompleteReport(results, lines, input);
    return 0;
  }
  const bool not_a_number = !error->empty() && (*error)[0] == '\'';
  if (not_a_number) {
    FUZZ_CHECK(first_bad && *error == slab::calc::NotANumberMessage(texts[slab::calc::Index(*first_bad)]),
               "message " + fuzz::Quoted(*error) + " for " + input);
  } else {
    FUZZ_CHECK(*error == slab::calc::kDivisionByZero || *error == slab::calc::kInvalidOperation ||
                   *error == slab::calc::kOverflow,
               "message " + fuzz::Quoted(*error));
  }
  if (lines.size() == 1 && lines[0] == kEarlierReport) return 0;
  FUZZ_CHECK(!first_bad && !not_a_number, "the report was cleared before every box was read: " + input);
  FUZZ_CHECK(lines.size() >= kHeaderAndConstruction && lines[0] == kFirstHeaderLine, input);
  FUZZ_CHECK((lines.size() == kHeaderAndConstruction && lines.back().empty()) || lines.back() == kDeflectionHeading,
             "the report after a fault ends with " + fuzz::Quoted(lines.back()));
  return 0;
}
