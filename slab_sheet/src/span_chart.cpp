/*
 * Computes the data of the chart that plots each check's ratio against the span. MakeSpanChart
 * first searches for the longest passing span, derives the axis from it, and stretches the axis to
 * take in the typed span. Only then can it lay the grid, whose spans are evaluated one by one.
 * Spans on the axis are whole hundredths of a metre held as int, while the typed span stays a
 * double in metres.
 */
#include "slab_sheet/span_chart.h"

#include <algorithm>
#include <cmath>

#include "slab_sheet/verdict_summary.h"
#include "slab_design/span_search.h"

namespace slab::sheet {
namespace {

// About a hundred to three hundred points, on steps that keep whole
// centimetres so the typed span usually lies on the grid.
int GridStep(int first, int last) {
  const int range = last - first;
  if (range <= 1000) return 5;
  if (range <= 2000) return 10;
  // Rounds up to a multiple of 20: a range of 9000 gives (30 + 19) / 20 * 20 = 40, or 225
  // intervals.
  return std::max(20, (range / 300 + 19) / 20 * 20);
}

int ChartEnd(const slab::design::SpanResult& search) {
  if (!search.longest) return kChartShortestEnd;
  const int longest = search.longest->hundredths;
  // Leaves a fifth beyond the longest span, rounded up in integers: 333 gives 2002 / 5 = 400.
  return std::max(kChartShortestEnd, (longest * 6 + 4) / 5);
}

// The typed span in hundredths when it is a whole number of them.
std::optional<int> GridSpan(double span) {
  const double h = span * 100;
  const double whole = static_cast<double>(static_cast<long long>(h + 0.5));
  // The tolerance absorbs floating-point error, as 1.1 * 100 is slightly more than 110. A span of
  // 3.255 m gives 325.5 and is no whole number of hundredths.
  if (h < 1 || h > 1e6 || std::abs(h - whole) > 1e-9 * h) return std::nullopt;
  return static_cast<int>(whole);
}

// The axis from the search's range, stretched so that the typed span lies
// on it: a span the chart cannot place would lose its line and markers.
void TakeInTypedSpan(SpanChart& chart, double span) {
  const double h = span * 100;
  // Written as a negated range so that a NaN also leaves the axis alone.
  if (!(h >= 0 && h <= kChartFarthestEnd)) return;
  const std::optional<int> whole = GridSpan(span);
  if (h < chart.first_hundredths) chart.first_hundredths = whole ? *whole : static_cast<int>(std::floor(h));
  // The whole value is preferred because ceil would turn the slightly high product for 1.1 m into
  // 111.
  if (h > chart.last_hundredths) chart.last_hundredths = whole ? *whole : static_cast<int>(std::ceil(h));
}

ChartPoint PointAt(const slab::design::SpanEvaluator& evaluator, int hundredths) {
  const slab::design::SpanStep step = evaluator.Quick(hundredths);
  ChartPoint p{hundredths, {}};
  // Without results the point keeps its span and its value-initialised ratios, so the grid has no
  // gap.
  if (step.results) p.ratios = RatiosOf(*step.results);
  return p;
}

}  // namespace

// Used for the typed span and for every grid point, so markers and curves take their ratios by the
// same rule.
CheckRatios RatiosOf(const slab::calc::SlabResults& r) {
  CheckRatios ratios;
  for (const slab::design::Check check : slab::design::kChecks)
    ratios[static_cast<std::size_t>(check)] = slab::design::CheckRatio(r, check);
  return ratios;
}

SpanChart MakeSpanChart(const slab::calc::BoxTexts& texts, const slab::calc::DecimalSeparator& sep,
                        const slab::calc::SlabResults& results) {
  const slab::design::SpanEvaluator evaluator(texts, sep, results.input.factors);
  const slab::design::SpanResult search = slab::design::LongestSpan(evaluator, sep);
  SpanChart chart;
  chart.first_hundredths = kChartFirstSpan;
  chart.last_hundredths = ChartEnd(search);
  chart.current_span = results.input.L;
  chart.current = RatiosOf(results);
  if (search.longest) chart.longest_text = slab::design::SpanText(search.longest->hundredths, sep);
  chart.governing = slab::design::GoverningNameZh(search);
  chart.separator = sep;
  TakeInTypedSpan(chart, results.input.L);

  std::vector<int> spans;
  const int step = GridStep(chart.first_hundredths, chart.last_hundredths);
  // The end is added separately because the range need not be a multiple of the step. Stopping
  // short of it keeps the list ascending and free of duplicates, as the binary search below
  // requires.
  for (int h = chart.first_hundredths; h < chart.last_hundredths; h += step) spans.push_back(h);
  spans.push_back(chart.last_hundredths);
  const std::optional<int> typed = GridSpan(results.input.L);
  // The axis ends are already in the list, so only a span strictly between them is added: 325 goes
  // between 320 and 330.
  if (typed && *typed > chart.first_hundredths && *typed < chart.last_hundredths &&
      !std::binary_search(spans.begin(), spans.end(), *typed)) {
    spans.insert(std::lower_bound(spans.begin(), spans.end(), *typed), *typed);
  }
  for (const int h : spans) chart.points.push_back(PointAt(evaluator, h));
  return chart;
}

}  // namespace slab::sheet

namespace slab::sheet {

std::string ChartCaption(const SpanChart& chart) {
  using slab::design::SpanText;
  const slab::calc::DecimalSeparator& sep = chart.separator;
  // An empty longest_text is the sign that the search found no passing span; the caption then
  // names the range searched instead.
  if (chart.longest_text.empty()) {
    return SpanText(slab::design::kShortestSpan, sep) + " m 至 " + SpanText(slab::design::kLongestSpan, sep) +
           " m 之间没有各项验算均满足的跨度；控制因素：" + chart.governing;
  }
  return "各项验算均满足的最大跨度 L=" + chart.longest_text + " m（" + SpanText(1, sep) + " m 步长逐一验算），控制验算：" +
         chart.governing;
}

}  // namespace slab::sheet
