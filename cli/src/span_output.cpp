/*
 * Renders the outcome of a span search as JSON, as bilingual text and as single table cells.
 * SpanOutcomeJson builds the keys that search outputs share, and SpanJson adds the section type
 * and the figures at the span found. Two optional parts of a SpanResult steer the wording:
 * `longest`, the span found, and `beyond`, the span the governing check refers to; in JSON an
 * absent one becomes null. Spans are held in hundredths of a metre and become text with the
 * caller's decimal separator.
 */
#include "span_output.h"

#include <ostream>
#include <string>

#include "slab_design/key_figures.h"

namespace slab::cli {

using slab::design::FormatKeyFigures;
using slab::design::Governing;
using slab::design::GoverningKind;
using slab::design::GoverningKey;
using slab::design::GoverningNameEn;
using slab::design::GoverningNameZh;
using slab::design::kFigureCount;
using slab::design::kFigures;
using slab::design::kLongestSpan;
using slab::design::kShortestSpan;
using slab::design::SectionTypeKey;
using slab::design::SpanResult;
using slab::design::SpanText;
using slab::design::Stage;
namespace {

using nlohmann::ordered_json;

ordered_json TextOrNull(const std::optional<std::string>& text) { return text ? ordered_json(*text) : nullptr; }

std::optional<std::string> LongestText(const SpanResult& r, const slab::calc::DecimalSeparator& sep) {
  if (!r.longest) return std::nullopt;
  return SpanText(r.longest->hundredths, sep);
}

std::optional<std::string> BeyondText(const SpanResult& r, const slab::calc::DecimalSeparator& sep) {
  if (!r.beyond) return std::nullopt;
  return SpanText(r.beyond->hundredths, sep);
}

// "M=1.25 kNm, fWsc=1.38 kNm, ..." for the figures of one stage.
std::string FigureList(const std::array<std::string, kFigureCount>& texts, Stage stage) {
  std::string line;
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    // texts runs parallel to kFigures, so the index must keep counting over the figures of the
    // other stage that are skipped here.
    if (kFigures[i].stage != stage) continue;
    if (!line.empty()) line += ", ";
    line += std::string(kFigures[i].label) + "=" + texts[i] + " " + std::string(kFigures[i].unit);
  }
  return line;
}

}  // namespace

ordered_json SpanOutcomeJson(const SpanResult& r, const slab::calc::DecimalSeparator& sep) {
  ordered_json j;
  // A JSON number in metres: 325 hundredths give 3.25. Dividing by 100.0 rather than 100 keeps the
  // fraction, and the decimal separator affects only span_text.
  j["span"] = r.longest ? ordered_json(r.longest->hundredths / 100.0) : nullptr;
  j["span_text"] = TextOrNull(LongestText(r, sep));
  j["governing"] = GoverningKey(r);
  j["governing_zh"] = GoverningNameZh(r);
  j["governing_en"] = GoverningNameEn(r);
  j["governing_span_text"] = TextOrNull(BeyondText(r, sep));
  // `beyond` is dereferenced only for a calculation error, the kind that comes with a span whose
  // calculation stopped.
  j["error"] = GoverningKind(r) == Governing::CalculationError ? ordered_json(r.beyond->error) : nullptr;
  return j;
}

ordered_json SpanJson(const SpanResult& r, const slab::calc::DecimalSeparator& sep) {
  ordered_json j = SpanOutcomeJson(r, sep);
  // Both keys are set to null first so that they exist, in this order, even when no span passes;
  // ordered_json keeps the place of a key that is assigned again.
  j["section"] = nullptr;
  j["figures"] = nullptr;
  if (r.longest) {
    // Relies on a span found having its results; `longest` must not be set for a span whose
    // calculation stopped.
    const slab::calc::SlabResults& results = *r.longest->results;
    j["section"] = SectionTypeKey(results);
    const auto texts = FormatKeyFigures(results, sep);
    ordered_json figures = ordered_json::object();
    for (std::size_t i = 0; i < kFigureCount; ++i) figures[std::string(kFigures[i].key)] = texts[i];
    j["figures"] = std::move(figures);
  }
  return j;
}

std::string SpanCell(const SpanResult& r, const slab::calc::DecimalSeparator& sep) {
  return r.longest ? SpanText(r.longest->hundredths, sep) : "无 none";
}

std::string GoverningCell(const SpanResult& r) {
  std::string cell = std::string(GoverningNameZh(r)) + " " + std::string(GoverningNameEn(r));
  if (GoverningKind(r) == Governing::CalculationError) cell += ": " + r.beyond->error;
  return cell;
}

void PrintFactorsLine(slab::calc::LoadFactors factors, std::ostream& out) {
  // An empty report line means there is nothing to name, and then not even a blank line is
  // written.
  if (const std::string line = slab::calc::LoadFactorsReportLine(factors); !line.empty()) out << line << '\n';
}

ordered_json WithFactorsKey(slab::calc::LoadFactors factors, ordered_json j) {
  if (factors == slab::calc::kDefaultLoadFactors) return j;
  ordered_json named;
  named["load_factors"] = std::string(slab::calc::LoadFactorsOf(factors).key);
  // ordered_json appends new keys at the end, so putting load_factors first takes a new object
  // into which the old entries are moved in their order. Moving is fine because j is this
  // function's own copy.
  for (auto& [key, value] : j.items()) named[key] = std::move(value);
  return named;
}

void PrintSpanText(const SpanResult& r, const slab::calc::DecimalSeparator& sep, std::ostream& out) {
  const std::string first = SpanText(kShortestSpan, sep), last = SpanText(kLongestSpan, sep);
  if (r.longest) {
    out << "最长跨度 longest span: L=" << SpanText(r.longest->hundredths, sep) << " m\n";
  } else {
    out << "最长跨度 longest span: 无 none, no span from " << first << " m to " << last << " m passes every check\n";
  }
  out << "控制验算 governing check: " << GoverningCell(r);
  if (r.beyond) {
    // Only a failed check gets the word "fails", as in "(L=3.26 m 不满足 fails)"; for another kind
    // the bracket holds just the span, since GoverningCell already gives a calculation's message.
    out << " (L=" << SpanText(r.beyond->hundredths, sep) << " m"
        << (GoverningKind(r) == Governing::Check ? " 不满足 fails)" : ")");
  }
  out << '\n';
  if (r.longest) {
    const slab::calc::SlabResults& results = *r.longest->results;
    const auto texts = FormatKeyFigures(results, sep);
    out << "截面类型 section: " << (results.strength.FirstType() ? "第一类截面 first type" : "第二类截面 second type")
        << '\n';
    out << "L=" << SpanText(r.longest->hundredths, sep) << " m:\n";
    out << "  施工阶段 construction stage: " << FigureList(texts, Stage::Construction) << '\n';
    out << "  使用阶段 use stage: " << FigureList(texts, Stage::Use) << '\n';
  }
  // The shortest span doubles as the step here, which holds while both are 0.01 m; a change to
  // either one needs a separate text for the step.
  out << "逐一验算 every span checked: " << first << " m to " << last << " m in steps of " << first << " m\n";
}

}  // namespace slab::cli
