#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "slab_design/verdicts.h"
#include "slab_calc/calculate_slab.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/slab_input.h"

namespace slab::sheet {

using CheckRatios = std::array<std::optional<double>, slab::design::kCheckCount>;

// The ratios of all checks at one span of the grid; all empty where the
// calculation stops.
struct ChartPoint {
  int hundredths = 0;
  CheckRatios ratios;
};

// Ratio of each check against the span, from 0.5 m to the longest passing
// span plus a fifth (at least 6 m), widened to take in the typed span.
struct SpanChart {
  int first_hundredths = 0, last_hundredths = 0;
  std::vector<ChartPoint> points;
  double current_span = 0;  // the typed L, m
  CheckRatios current;      // the summary's ratios at it
  std::string longest_text; // "2.59", empty when no span passes
  std::string governing;    // the check that stops a longer span, in Chinese
  slab::calc::DecimalSeparator separator;  // the sheet's, for every number the chart writes
};

inline constexpr int kChartFirstSpan = 50;
inline constexpr int kChartShortestEnd = 600;
// The axis is widened to a typed span up to here (10 km); a longer one is
// no slab, and its line is left off.
inline constexpr int kChartFarthestEnd = 1000000;

CheckRatios RatiosOf(const slab::calc::SlabResults& r);

// Evaluates the grid the way the span search does; `results` is the full
// calculation at the typed span, whose load factors the grid uses too.
SpanChart MakeSpanChart(const slab::calc::BoxTexts& texts, const slab::calc::DecimalSeparator& sep,
                        const slab::calc::SlabResults& results);

}  // namespace slab::sheet

namespace slab::sheet {

// What the chart shows of the span search, in one sentence.
std::string ChartCaption(const SpanChart& chart);

}  // namespace slab::sheet
