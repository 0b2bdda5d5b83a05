/*
 * Prepares the chart of check ratios against span. One SpanEvaluator serves both the search for
 * the longest span and the chart's points; the search result decides how far the axis runs. The
 * points are an even grid, its end and the typed span if it fits, in ascending order. Spans are
 * counted in whole hundredths of a metre, which keeps grid and comparisons exact.
 */
#include "calc_sheet/span_chart.h"

#include <algorithm>
#include <cmath>

#include "calc_sheet/verdict_summary.h"
#include "slab_design/span_search.h"

namespace sheet {
namespace {

// About a hundred to two hundred points, on steps that keep whole
// centimetres so the typed span usually lies on the grid.
int GridStep(int first, int last) {
  const int range = last - first;
  if (range <= 1000) return 5;
  if (range <= 2000) return 10;
  return 20;
}

// Leaves a fifth beyond the longest span, rounded up in integers: 347 gives (2082 + 4) / 5 = 417.
// Without a longest span, or with a short one, kChartShortestEnd holds.
int ChartEnd(const slabdesign::SpanResult& search) {
  if (!search.longest) return kChartShortestEnd;
  const int longest = search.longest->hundredths;
  return std::max(kChartShortestEnd, (longest * 6 + 4) / 5);
}

// The typed span in hundredths when it is a whole number of them.
std::optional<int> GridSpan(double span) {
  const double h = span * 100;
  const double whole = static_cast<double>(static_cast<long long>(h + 0.5));
  // The tolerance absorbs the rounding of span * 100: 3.45 counts as 345, while 3.453 lies 0.3
  // from a whole number and gives nothing.
  if (h < 1 || h > 1e6 || std::abs(h - whole) > 1e-9 * h) return std::nullopt;
  return static_cast<int>(whole);
}

// A span without results still gets a point, with its ratios left as initialized.
ChartPoint PointAt(const slabdesign::SpanEvaluator& evaluator, int hundredths) {
  const slabdesign::SpanStep step = evaluator.Quick(hundredths);
  ChartPoint p{hundredths, {}};
  if (step.results) p.ratios = RatiosOf(*step.results);
  return p;
}

}  // namespace

CheckRatios RatiosOf(const slab::SlabResults& r) {
  CheckRatios ratios;
  // The check's enum value is its index in the array.
  for (const slabdesign::Check check : slabdesign::kChecks) ratios[static_cast<std::size_t>(check)] = slabdesign::CheckRatio(r, check);
  return ratios;
}

SpanChart MakeSpanChart(const slab::BoxTexts& texts, const slab::DecimalSeparator& sep,
                        const slab::SlabResults& results) {
  const slabdesign::SpanEvaluator evaluator(texts, sep);
  const slabdesign::SpanResult search = slabdesign::LongestSpan(evaluator, sep);
  SpanChart chart;
  chart.first_hundredths = kChartFirstSpan;
  chart.last_hundredths = ChartEnd(search);
  chart.current_span = results.input.L;
  chart.current = RatiosOf(results);
  if (search.longest) chart.longest_text = slabdesign::SpanText(search.longest->hundredths, sep);
  chart.governing = slabdesign::GoverningNameZh(search);

  std::vector<int> spans;
  const int step = GridStep(chart.first_hundredths, chart.last_hundredths);
  // Stops short of the end, which is then added by itself, so the last point lies on it even when
  // the step does not divide the range.
  for (int h = chart.first_hundredths; h < chart.last_hundredths; h += step) spans.push_back(h);
  spans.push_back(chart.last_hundredths);
  const std::optional<int> typed = GridSpan(results.input.L);
  // Both ends are already points, hence the strict comparisons. The binary search needs the
  // ascending order, and lower_bound keeps it on insertion.
  if (typed && *typed > chart.first_hundredths && *typed < chart.last_hundredths &&
      !std::binary_search(spans.begin(), spans.end(), *typed)) {
    spans.insert(std::lower_bound(spans.begin(), spans.end(), *typed), *typed);
  }
  for (const int h : spans) chart.points.push_back(PointAt(evaluator, h));
  return chart;
}

}  // namespace sheet

namespace sheet {

// An empty longest_text stands for a search that found no span.
std::string ChartCaption(const SpanChart& chart) {
  if (chart.longest_text.empty()) return "0.01 m 至 30.00 m 之间没有各项验算均满足的跨度；控制因素：" + chart.governing;
  return "各项验算均满足的最大跨度 L=" + chart.longest_text + " m（0.01 m 步长逐一验算），控制验算：" +
         chart.governing;
}

}  // namespace sheet
