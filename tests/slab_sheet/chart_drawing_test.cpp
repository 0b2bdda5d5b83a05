// The span chart must show what the summary states: the typed span's line
// and a marker for every check that has a ratio there, wherever the span and
// the ratios lie, and its numbers in the sheet's decimal symbol.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sheet_files.h"
#include "slab_sheet/sheet_drawings.h"

namespace slab::sheet {
namespace {

using slab::calc::Input;
using slab::testing::Request;
using slab::testing::With;
using slab::testing::WorkedExampleTexts;

// The plot area: the one closed outline drawn in ink without a fill.
struct PlotArea {
  double left = 0, right = 0, top = 0, bottom = 0;
};

PlotArea PlotAreaOf(const Drawing& d) {
  for (const Path& p : d.paths) {
    if (!p.closed || p.fill || !p.stroke || p.points.size() != 4) continue;
    PlotArea a{p.points[0].x, p.points[0].x, p.points[0].y, p.points[0].y};
    for (const Point& q : p.points) {
      a.left = std::min(a.left, q.x), a.right = std::max(a.right, q.x);
      a.top = std::min(a.top, q.y), a.bottom = std::max(a.bottom, q.y);
    }
    return a;
  }
  ADD_FAILURE() << "no plot area";
  return {};
}

// The typed span's line: the one dashed vertical.
std::optional<Path> SpanLine(const Drawing& d) {
  for (const Path& p : d.paths) {
    if (p.stroke && p.stroke->dashed && p.points.size() == 2 && p.points[0].x == p.points[1].x) return p;
  }
  return std::nullopt;
}

Colour ColourOf(std::size_t check) {
  const slab::design::SeriesColour c = slab::design::kCheckTable[check].colour;
  return {c.r, c.g, c.b};
}

// A check's markers: the shapes filled in its colour (the legend draws
// lines, the curves are not filled).
std::vector<Path> MarkersOf(const Drawing& d, std::size_t check) {
  std::vector<Path> found;
  for (const Path& p : d.paths) {
    if (p.closed && p.fill && *p.fill == ColourOf(check)) found.push_back(p);
  }
  return found;
}

Point Centre(const Path& p) {
  Point c;
  for (const Point& q : p.points) c.x += q.x / static_cast<double>(p.points.size());
  for (const Point& q : p.points) c.y += q.y / static_cast<double>(p.points.size());
  return c;
}

double Top(const Path& p) {
  double top = p.points.front().y;
  for (const Point& q : p.points) top = std::min(top, q.y);
  return top;
}

std::optional<Label> LabelWithText(const Drawing& d, const std::string& text) {
  for (const Label& l : d.labels) {
    if (l.text == text) return l;
  }
  return std::nullopt;
}

Drawing ChartOf(const Sheet& s) {
  return ChartDrawing(s.chart, s.inputs[slab::calc::Index(Input::L)].text, kDrawingWidth, kChartHeight);
}

struct SpanCase {
  const char* name;
  const char* L;
  double x_min, x_max;  // the axis, m
};

// The worked example's span search ends the axis at 6 m.
const SpanCase kSpanCases[] = {
    {"WithinTheSearchRange", "2.4", 0.5, 6},
    {"BeyondTheEnd", "8", 0.5, 8},
    {"BeyondTheEndOffTheGrid", "7.333", 0.5, 7.34},
    {"BeforeTheStart", "0.3", 0.3, 6},
};

void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }

class ChartSpanTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(ChartSpanTest, TypedSpanHasItsLineAndAMarkerForEveryCheck) {
  const SpanCase& c = GetParam();
  const Sheet s = MakeSheet(Request(With(WorkedExampleTexts(), {{Input::L, c.L}})));
  EXPECT_DOUBLE_EQ(s.chart.first_hundredths / 100.0, c.x_min);
  EXPECT_DOUBLE_EQ(s.chart.last_hundredths / 100.0, c.x_max);
  const Drawing d = ChartOf(s);
  const PlotArea area = PlotAreaOf(d);
  const std::optional<Path> line = SpanLine(d);
  ASSERT_TRUE(line) << "no line at the typed span";
  const double L = std::stod(c.L);
  const double x = area.left + (L - c.x_min) / (c.x_max - c.x_min) * (area.right - area.left);
  EXPECT_NEAR(line->points[0].x, x, 1e-9);
  EXPECT_TRUE(LabelWithText(d, std::string("L=") + c.L + " m"));
  for (std::size_t check = 0; check < slab::design::kCheckCount; ++check) {
    SCOPED_TRACE(s.summary[check].name);
    const std::vector<Path> markers = MarkersOf(d, check);
    ASSERT_EQ(markers.size(), s.summary[check].ratio ? 1u : 0u);
    if (markers.empty()) continue;
    EXPECT_NEAR(Centre(markers[0]).x, x, 1e-9);
    EXPECT_GE(Top(markers[0]), area.top - 1e-9);
    EXPECT_LE(Centre(markers[0]).y, area.bottom + 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Spans, ChartSpanTest, ::testing::ValuesIn(kSpanCases),
                         [](const auto& info) { return std::string(info.param.name); });

// At 4.5 m two checks stand above the ratio the chart shows (3.0): their
// markers sit at the top of the line, highest first, each with its ratio as
// the summary prints it, in its colour and on a ground the curves do not
// cross.
TEST(ChartDrawingTest, MarkersAboveTheCapStandAtTheTopEdgeWithTheirValues) {
  const Sheet s = MakeSheet(Request(With(WorkedExampleTexts(), {{Input::L, "4.5"}})));
  const Drawing d = ChartOf(s);
  const PlotArea area = PlotAreaOf(d);
  std::vector<std::pair<double, std::size_t>> above;
  for (std::size_t check = 0; check < s.summary.size(); ++check) {
    if (s.summary[check].ratio && *s.summary[check].ratio > 3) above.push_back({*s.summary[check].ratio, check});
  }
  ASSERT_EQ(above.size(), 2u) << "the case must put two ratios above the cap";
  std::sort(above.rbegin(), above.rend());
  double previous = -1;
  std::size_t last_curve = 0;
  for (std::size_t i = 0; i < d.paths.size(); ++i) {
    if (!d.paths[i].closed && !d.paths[i].fill && d.paths[i].points.size() > 2) last_curve = i;
  }
  for (const auto& [ratio, check] : above) {
    SCOPED_TRACE(s.summary[check].name);
    const std::vector<Path> markers = MarkersOf(d, check);
    ASSERT_EQ(markers.size(), 1u);
    if (previous < 0) {
      EXPECT_NEAR(Top(markers[0]), area.top, 1e-9) << "the highest sits on the top edge";
    }
    EXPECT_GT(Top(markers[0]), previous) << "highest first";
    previous = Top(markers[0]);
    const std::optional<Label> value = LabelWithText(d, s.summary[check].ratio_text);
    ASSERT_TRUE(value) << s.summary[check].ratio_text;
    EXPECT_EQ(value->colour, ColourOf(check));
    EXPECT_NEAR(value->at.y, Centre(markers[0]).y, value->size);
    const auto ground = std::find_if(d.paths.begin() + static_cast<std::ptrdiff_t>(last_curve), d.paths.end(),
                                     [&](const Path& p) {
                                       if (!p.fill || *p.fill != Colour{255, 255, 255}) return false;
                                       const Point c = Centre(p);
                                       return std::abs(c.x - value->at.x) < 40 && std::abs(c.y - value->at.y) < 20;
                                     });
    EXPECT_NE(ground, d.paths.end()) << "no ground drawn over the curves";
  }
}

// The label of the typed span stands above the plot area, where the curves
// (cut at its top) never run, and inside the drawing.
TEST(ChartDrawingTest, SpanLabelStandsClearOfTheCurves) {
  for (const char* L : {"0.6", "2.4", "4.5", "6"}) {
    const Drawing d = ChartOf(MakeSheet(Request(With(WorkedExampleTexts(), {{Input::L, L}}))));
    const std::optional<Label> label = LabelWithText(d, std::string("L=") + L + " m");
    ASSERT_TRUE(label) << L;
    EXPECT_LE(label->at.y + label->size * 0.3, PlotAreaOf(d).top) << L;
    EXPECT_GE(label->at.y - label->size, 0) << L;
    EXPECT_EQ(label->anchor, Anchor::Start) << L;
    EXPECT_GE(label->at.x, PlotAreaOf(d).left) << L;
    EXPECT_LE(label->at.x + label->size * 0.6 * static_cast<double>(label->text.size()), d.width) << L;
  }
}

// With a comma as the decimal symbol no number on the chart or under it
// shows a point.
TEST(ChartDrawingTest, NumbersUseTheSheetsDecimalSymbol) {
  const auto texts = With(WorkedExampleTexts(), {{Input::TK, "1,2"}, {Input::L, "4,5"}, {Input::SDL, "1,5"},
                                                 {Input::CONS, "1,5"}, {Input::LIVE, "2,5"}, {Input::fc, "11,9"}});
  const Sheet s = MakeSheet(Request(texts, ","));
  const Drawing d = ChartOf(s);
  bool decimals = false;
  for (const Label& l : d.labels) {
    EXPECT_EQ(l.text.find('.'), std::string::npos) << l.text;
    decimals = decimals || l.text.find(',') != std::string::npos;
  }
  EXPECT_TRUE(decimals);
  EXPECT_TRUE(LabelWithText(d, "0,5"));
  EXPECT_TRUE(LabelWithText(d, "2,5"));
  const std::string caption = ChartCaption(s.chart);
  EXPECT_EQ(caption.find('.'), std::string::npos) << caption;
  EXPECT_NE(caption.find("0,01 m 步长"), std::string::npos) << caption;

  const Sheet none = MakeSheet(Request(With(texts, {{Input::fa, "0"}}), ","));
  ASSERT_TRUE(none.chart.longest_text.empty()) << "the case must pass at no span";
  EXPECT_EQ(ChartCaption(none.chart).rfind("0,01 m 至 30,00 m 之间", 0), 0u) << ChartCaption(none.chart);
}

}  // namespace
}  // namespace slab::sheet
