#include <algorithm>
#include <cmath>
#include <string>

#include "slab_calc/format_report_line.h"
#include "slab_sheet/sheet_drawings.h"
#include "slab_sheet/verdict_summary.h"

namespace slab::sheet {
namespace {

constexpr Colour kInk{0, 0, 0};
constexpr Colour kGrid{225, 225, 225};
constexpr Colour kLimit{200, 0, 0};
constexpr Colour kMarker{90, 90, 90};
constexpr double kTextSize = 7.5;
constexpr double kLeft = 36, kRight = 140, kTop = 16, kBottom = 30;
// A text's width guessed from its length, for the chart's short Latin labels.
constexpr double kCharWidth = 0.6;

Colour SeriesColour(std::size_t check) {
  const slab::design::SeriesColour c = slab::design::kCheckTable[check].colour;
  return {c.r, c.g, c.b};
}

struct Frame {
  double left, right, top, bottom;  // points
  double x_min, x_max, y_max;       // m, ratio
  const slab::calc::DecimalSeparator* separator;
  Point operator()(double span, double ratio) const {
    return {left + (span - x_min) / (x_max - x_min) * (right - left), bottom - ratio / y_max * (bottom - top)};
  }
};

// A tick's value to one decimal, the decimal dropped when it is nought.
std::string Number(double v, const slab::calc::DecimalSeparator& sep) {
  std::string s = std::to_string(std::lround(v * 10));
  if (s.size() < 2) s.insert(0, "0");
  if (s.back() == '0') return s.erase(s.size() - 1);
  s.insert(s.size() - 1, sep.text());
  return s;
}

double TextWidth(const std::string& text) { return static_cast<double>(text.size()) * kTextSize * kCharWidth; }

// 1, 2 or 5 times a power of ten: at most twelve ticks along the span.
double TickStep(double range) {
  for (double decade = 1;; decade *= 10) {
    for (const double step : {decade, 2 * decade, 5 * decade}) {
      if (range <= 12 * step) return step;
    }
  }
}

// The ratios that matter lie around 1; far beyond it the lines leave the
// frame rather than squash the rest.
double RatioCeiling(const SpanChart& chart) {
  double top = 0;
  for (const ChartPoint& p : chart.points) {
    for (const auto& r : p.ratios) top = r ? std::max(top, *r) : top;
  }
  return std::clamp(std::ceil(top * 2) / 2, 1.5, 3.0);
}

void AddLine(Drawing& d, Point a, Point b, Stroke s) { d.paths.push_back({{a, b}, false, std::nullopt, s}); }

void AddGrid(Drawing& d, const Frame& f) {
  const double step = TickStep(f.x_max - f.x_min);
  for (double x = std::ceil(f.x_min / step) * step; x <= f.x_max + 1e-9; x += step) {
    AddLine(d, f(x, 0), f(x, f.y_max), {kGrid, 0.4, false});
    d.labels.push_back(
        {{f(x, 0).x, f.bottom + kTextSize + 3}, Number(x, *f.separator), kTextSize, Anchor::Middle, kInk});
  }
  for (double y = 0; y <= f.y_max + 1e-9; y += 0.5) {
    AddLine(d, f(f.x_min, y), f(f.x_max, y), {kGrid, 0.4, false});
    d.labels.push_back(
        {{f.left - 4, f(f.x_min, y).y + kTextSize / 3}, Number(y, *f.separator), kTextSize, Anchor::End, kInk});
  }
  d.paths.push_back({{{f.left, f.top}, {f.right, f.top}, {f.right, f.bottom}, {f.left, f.bottom}},
                     true, std::nullopt, Stroke{kInk, 0.6, false}});
  AddLine(d, f(f.x_min, 1), f(f.x_max, 1), {kLimit, 0.9, true});
  d.labels.push_back({{(f.left + f.right) / 2, d.height - 4}, "跨度 L (m)", kTextSize, Anchor::Middle, kInk});
  d.labels.push_back({{f.left, f.top - 5}, "作用/抗力", kTextSize, Anchor::Middle, kInk});
}

// The part of the segment a-b with ratio at most y_max, if any.
std::optional<std::pair<Point, Point>> Clipped(Point a, Point b, double y_max) {
  if (a.y > y_max && b.y > y_max) return std::nullopt;
  auto cut = [&](Point p, Point q) { return Point{p.x + (q.x - p.x) * (y_max - p.y) / (q.y - p.y), y_max}; };
  if (a.y > y_max) a = cut(a, b);
  if (b.y > y_max) b = cut(a, b);
  return std::pair{a, b};
}

// Broken where the calculation stops or the ratio leaves the frame.
void AddSeries(Drawing& d, const Frame& f, const SpanChart& chart, std::size_t check) {
  const Stroke stroke{SeriesColour(check), 1.0, false};
  Path run{{}, false, std::nullopt, stroke};
  auto flush = [&] {
    if (run.points.size() > 1) d.paths.push_back(run);
    run.points.clear();
  };
  for (std::size_t i = 1; i < chart.points.size(); ++i) {
    const auto& r0 = chart.points[i - 1].ratios[check];
    const auto& r1 = chart.points[i].ratios[check];
    const auto seg = r0 && r1 ? Clipped({chart.points[i - 1].hundredths / 100.0, *r0},
                                        {chart.points[i].hundredths / 100.0, *r1}, f.y_max)
                              : std::nullopt;
    if (!seg) {
      flush();
      continue;
    }
    const Point a = f(seg->first.x, seg->first.y), b = f(seg->second.x, seg->second.y);
    if (run.points.empty() || run.points.back().x != a.x || run.points.back().y != a.y) {
      flush();
      run.points.push_back(a);
    }
    run.points.push_back(b);
  }
  flush();
}

void AddSquare(Drawing& d, Point p, Colour colour) {
  d.paths.push_back({{{p.x - 1.8, p.y - 1.8}, {p.x + 1.8, p.y - 1.8}, {p.x + 1.8, p.y + 1.8}, {p.x - 1.8, p.y + 1.8}},
                     true, colour, std::nullopt});
}

// Above the frame, in the band the curves never reach: centred over the
// line, kept clear of the axis title and inside the drawing.
void AddSpanLabel(Drawing& d, const Frame& f, double x, std::string_view typed) {
  const std::string text = "L=" + std::string(typed) + " m";
  const double width = TextWidth(text);
  const double axis_title_end = f.left + 24;
  const double start = std::max(axis_title_end, std::min(x - width / 2, d.width - width));
  d.labels.push_back({{start, f.top - 5}, text, kTextSize, Anchor::Start, kMarker});
}

// Checks whose ratio at the typed span is above the frame: each an upward
// triangle on the line, the first at the top edge and the rest below it,
// highest first, with its ratio written beside it on a white ground that
// keeps the curves out of the figures.
void AddClippedMarkers(Drawing& d, const Frame& f, const SpanChart& chart, double x) {
  std::vector<std::size_t> above;
  for (std::size_t c = 0; c < slab::design::kCheckCount; ++c) {
    if (chart.current[c] && *chart.current[c] > f.y_max) above.push_back(c);
  }
  if (above.empty()) return;
  std::stable_sort(above.begin(), above.end(),
                   [&](std::size_t a, std::size_t b) { return *chart.current[a] > *chart.current[b]; });
  constexpr double kRow = 9, kHalf = 3, kGap = 5;
  std::vector<std::string> texts;
  double width = 0;
  for (const std::size_t c : above) {
    texts.push_back(slab::calc::FormatReportLine(kRatioDirective, {*chart.current[c]}, *f.separator));
    width = std::max(width, TextWidth(texts.back()));
  }
  const bool left = x + kGap + width > f.right;
  const double near = left ? x - kGap : x + kGap, far = left ? near - width - 2 : near + width + 2;
  const double bottom = f.top + static_cast<double>(above.size()) * kRow + 1;
  d.paths.push_back({{{near, f.top + 0.5}, {far, f.top + 0.5}, {far, bottom}, {near, bottom}},
                     true, Colour{255, 255, 255}, std::nullopt});
  for (std::size_t i = 0; i < above.size(); ++i) {
    const double top = f.top + static_cast<double>(i) * kRow;
    const Colour colour = SeriesColour(above[i]);
    d.paths.push_back({{{x, top}, {x + kHalf, top + 2 * kHalf}, {x - kHalf, top + 2 * kHalf}}, true, colour,
                       std::nullopt});
    d.labels.push_back({{near, top + 2 * kHalf}, texts[i], kTextSize, left ? Anchor::End : Anchor::Start, colour});
  }
}

void AddCurrentSpan(Drawing& d, const Frame& f, const SpanChart& chart, std::string_view typed) {
  const double L = chart.current_span;
  if (!(L >= f.x_min && L <= f.x_max)) return;
  const double x = f(L, 0).x;
  AddLine(d, f(L, 0), f(L, f.y_max), {kMarker, 0.8, true});
  AddSpanLabel(d, f, x, typed);
  for (std::size_t c = 0; c < slab::design::kCheckCount; ++c) {
    if (chart.current[c] && *chart.current[c] <= f.y_max) AddSquare(d, f(L, *chart.current[c]), SeriesColour(c));
  }
  AddClippedMarkers(d, f, chart, x);
}

void AddLegend(Drawing& d, const Frame& f) {
  for (std::size_t c = 0; c < slab::design::kCheckCount; ++c) {
    const double y = f.top + 8 + static_cast<double>(c) * 13;
    AddLine(d, {f.right + 10, y - 2.5}, {f.right + 24, y - 2.5}, {SeriesColour(c), 1.4, false});
    d.labels.push_back({{f.right + 28, y}, std::string(slab::design::kCheckTable[c].zh), kTextSize,
                        Anchor::Start, kInk});
  }
}

}  // namespace

Drawing ChartDrawing(const SpanChart& chart, std::string_view typed_span, double width, double height) {
  Drawing d{width, height, {}, {}};
  const Frame f{kLeft,
                width - kRight,
                kTop,
                height - kBottom,
                chart.first_hundredths / 100.0,
                chart.last_hundredths / 100.0,
                RatioCeiling(chart),
                &chart.separator};
  AddGrid(d, f);
  for (std::size_t c = 0; c < slab::design::kCheckCount; ++c) AddSeries(d, f, chart, c);
  AddCurrentSpan(d, f, chart, typed_span);
  AddLegend(d, f);
  return d;
}

}  // namespace slab::sheet
