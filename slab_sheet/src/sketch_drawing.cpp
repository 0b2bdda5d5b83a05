/*
 * Draws one pitch of the slab section to scale, with its dimensions. SketchDrawing turns away
 * sizes that cannot be scaled, picks the largest scale that fits between the fixed margins, and
 * passes the resulting Scale first to AddSection and then to AddDimensions. Both convert section
 * millimetres through it and add gaps, ticks and label offsets in points, so these keep their size
 * at any scale.
 */
#include <algorithm>
#include <string>

#include "slab_sheet/sheet_drawings.h"

namespace slab::sheet {
namespace {

constexpr Colour kInk{0, 0, 0};
constexpr Colour kDeck{20, 60, 150};
constexpr Colour kConcrete{215, 215, 215};
constexpr Colour kConcreteEdge{130, 130, 130};
constexpr double kTextSize = 7.5;
// Points kept free around the section. The right margin takes the two vertical dimension lines, 22
// and 22 + 36 = 58 points from the edge, with their labels; the bottom one takes the horizontal
// dimensions.
constexpr double kLeft = 30, kRight = 95, kTop = 16, kBottom = 46;

// Millimetres of the section, y up from the deck's bottom, to points.
struct Scale {
  double x0, y0, k;
  Point operator()(double x, double y) const { return {x0 + x * k, y0 - y * k}; }
};

double TextWidth(const std::string& text, double size) {
  // A CJK-free dimension text: about 0.55 em per character.
  return static_cast<double>(text.size()) * size * 0.55;
}

void AddLine(Drawing& d, Point a, Point b, double width = 0.5) {
  d.paths.push_back({{a, b}, false, std::nullopt, Stroke{kInk, width, false}});
}

// A dimension from x = a to x = b (points) at height y, with slash ticks.
void HorizontalDimension(Drawing& d, double a, double b, double y, const std::string& text, bool below) {
  AddLine(d, {a, y}, {b, y});
  for (const double x : {a, b}) AddLine(d, {x - 2.5, y + 2.5}, {x + 2.5, y - 2.5}, 0.8);
  d.labels.push_back({{(a + b) / 2, below ? y + kTextSize + 2 : y - 2.5}, text, kTextSize, Anchor::Middle, kInk});
}

void VerticalDimension(Drawing& d, double x, double top, double bottom, const std::string& text) {
  AddLine(d, {x, top}, {x, bottom});
  for (const double y : {top, bottom}) AddLine(d, {x - 2.5, y + 2.5}, {x + 2.5, y - 2.5}, 0.8);
  d.labels.push_back({{x + 5, (top + bottom) / 2 + kTextSize / 3}, text, kTextSize, Anchor::Start, kInk});
}

// Top flange, web, bottom flange, web, top flange: B of the calculation.
double Pitch(const SectionSketch& s) { return 2 * s.B1 + 2 * s.B2 + s.B3; }

// B and hs + hc are the divisors of the scale, so they must be above zero, while a single size may
// be zero. A NaN fails its comparison and is refused as well.
bool Drawable(const SectionSketch& s) {
  const double B = Pitch(s);
  return s.B1 >= 0 && s.B2 >= 0 && s.B3 >= 0 && s.hs >= 0 && s.hc >= 0 && s.TK >= 0 && B > 0 && s.hs + s.hc > 0;
}

void AddSection(Drawing& d, const SectionSketch& s, const Scale& at) {
  const double B = Pitch(s);
  const std::vector<Point> deck = {at(0, s.hs),         at(s.B1, s.hs),        at(s.B1 + s.B2, 0),
                                   at(s.B1 + s.B2 + s.B3, 0), at(B - s.B1, s.hs), at(B, s.hs)};
  Path concrete{{at(0, s.hs + s.hc), at(B, s.hs + s.hc)}, true, kConcrete, Stroke{kConcreteEdge, 0.5, false}};
  // The top edge runs left to right, so the deck has to follow right to left; in its own order the
  // outline would cross itself.
  concrete.points.insert(concrete.points.end(), deck.rbegin(), deck.rend());
  d.paths.push_back(std::move(concrete));
  // A thin sheet is widened to one point to stay visible: 1 mm at a scale of 0.5 would be only 0.5
  // points.
  d.paths.push_back({deck, false, std::nullopt, Stroke{kDeck, std::max(1.0, s.TK * at.k), false}});
}

void AddDimensions(Drawing& d, const SectionSketch& s, const Scale& at) {
  const double B = Pitch(s);
  const double breaks[] = {0, s.B1, s.B1 + s.B2, s.B1 + s.B2 + s.B3, B - s.B1, B};
  const double heights[] = {s.hs, s.hs, 0, 0, s.hs, s.hs};
  const double y = at.y0 + 14;
  for (int i = 0; i < 6; ++i) AddLine(d, {at(breaks[i], 0).x, at(0, heights[i]).y + 3}, {at(breaks[i], 0).x, y + 3}, 0.3);
  const std::string texts[] = {"B1=" + s.B1_text, "B2=" + s.B2_text, "B3=" + s.B3_text, "B2=" + s.B2_text,
                               "B1=" + s.B1_text};
  bool last_below = false;
  for (int i = 0; i < 5; ++i) {
    const double a = at(breaks[i], 0).x, b = at(breaks[i + 1], 0).x;
    // A text too wide for its interval moves below the line, unless its left neighbour is already
    // there, so two adjacent labels never both sit below. B1=50 is about 5 * 7.5 * 0.55 = 20.6
    // points wide, so it moves at an interval of 22 points but not at 23.
    const bool below = !last_below && TextWidth(texts[i], kTextSize) > b - a - 2;
    HorizontalDimension(d, a, b, y, texts[i], below);
    last_below = below;
  }
  const double x = at(B, 0).x + 22;
  const double outer = x + 36;  // the total depth, outside hs and hc
  for (const double level : {0.0, s.hs, s.hs + s.hc}) {
    // The lowest line starts where the bottom flange ends, the others at the right edge, so each
    // begins at a point of the outline.
    const double from = level == 0 ? at(B - s.B1 - s.B2, 0).x : at(B, 0).x;
    AddLine(d, {from + 3, at(0, level).y}, {(level == s.hs ? x : outer) + 3, at(0, level).y}, 0.3);
  }
  VerticalDimension(d, x, at(0, s.hs).y, at(0, 0).y, "hs=" + s.hs_text);
  VerticalDimension(d, x, at(0, s.hs + s.hc).y, at(0, s.hs).y, "hc=" + s.hc_text);
  VerticalDimension(d, outer, at(0, s.hs + s.hc).y, at(0, 0).y, "h=" + s.h_text);
  // The sheet is far too thin to dimension; it is named on its bottom flange.
  d.labels.push_back(
      {{at(s.B1 + s.B2 + s.B3 / 2, 0).x, at(0, 0).y - 4}, "TK=" + s.TK_text, kTextSize, Anchor::Middle, kDeck});
}

}  // namespace

Drawing SketchDrawing(const SectionSketch& s, double width, double height) {
  Drawing d{width, height, {}, {}};
  if (!Drawable(s)) {
    d.labels.push_back({{width / 2, height / 2}, "截面尺寸无法按比例绘制", 9, Anchor::Middle, kInk});
    return d;
  }
  const double B = Pitch(s);
  // The tighter direction decides. In a 425 by 262 drawing with B = 300 and a depth of 150, k =
  // min(300 / 300, 200 / 150) = 1.
  const double k = std::min((width - kLeft - kRight) / B, (height - kTop - kBottom) / (s.hs + s.hc));
  const double drawn_width = B * k + kRight;
  // Spare width is split evenly between left and right; when the width decides k there is none and
  // x0 equals kLeft. The top of the concrete lies at kTop, so spare height stays below.
  const Scale at{kLeft + (width - kLeft - drawn_width) / 2, kTop + (s.hs + s.hc) * k, k};
  AddSection(d, s, at);
  AddDimensions(d, s, at);
  return d;
}

}  // namespace slab::sheet
