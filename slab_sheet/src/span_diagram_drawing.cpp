/*
 * Builds the load diagram of a simple span: a loaded line with arrows, the beam, its two supports
 * and a dimension line labelled with the span text. The helpers append to one Drawing in turn.
 * Horizontal positions scale with the width, while vertical ones are constants that grow
 * downwards; the height is only stored, and the lowest strokes reach y = 90.
 */
#include <string>

#include "slab_sheet/sheet_drawings.h"

namespace slab::sheet {
namespace {

constexpr Colour kInk{0, 0, 0};
constexpr Colour kLoad{20, 60, 150};
constexpr double kTextSize = 8.5;
constexpr double kBeamY = 54, kLoadTop = 24, kDimensionY = 86;
constexpr int kArrows = 13;

void AddLine(Drawing& d, Point a, Point b, double width, Colour colour = kInk) {
  d.paths.push_back({{a, b}, false, std::nullopt, Stroke{colour, width, false}});
}

void AddArrow(Drawing& d, double x) {
  AddLine(d, {x, kLoadTop}, {x, kBeamY - 5}, 0.6, kLoad);
  // The shaft ends at kBeamY - 5, inside the head whose base is at kBeamY - 6, so no gap shows
  // between them.
  d.paths.push_back({{{x - 2.2, kBeamY - 6}, {x + 2.2, kBeamY - 6}, {x, kBeamY - 1}}, true, kLoad, std::nullopt});
}

// A pin (hatched ground under the triangle) or a roller (a gap, then the
// ground line): the two supports of a simple span.
void AddSupport(Drawing& d, double x, bool roller) {
  const double base = kBeamY + 11;
  d.paths.push_back({{{x, kBeamY}, {x - 7, base}, {x + 7, base}}, true, Colour{255, 255, 255}, Stroke{kInk, 0.8, false}});
  const double ground = roller ? base + 3.5 : base;
  AddLine(d, {x - 11, ground}, {x + 11, ground}, 0.8);
  // Five strokes, from x - 10 to x + 6; the last ends at x + 9, within the ground line.
  for (double h = x - 10; h <= x + 8; h += 4) AddLine(d, {h, ground + 4}, {h + 3, ground}, 0.4);
}

}  // namespace

Drawing SpanDiagramDrawing(std::string_view span_text, double width, double height) {
  Drawing d{width, height, {}, {}};
  const double x0 = width * 0.14, x1 = width * 0.86;
  AddLine(d, {x0, kLoadTop}, {x1, kLoadTop}, 0.8, kLoad);
  // Thirteen arrows leave twelve gaps, so the first and last stand exactly on x0 and x1; a width
  // of 100 gives 14, 20, 26 and so on to 86.
  for (int i = 0; i < kArrows; ++i) AddArrow(d, x0 + (x1 - x0) * i / (kArrows - 1));
  d.labels.push_back({{(x0 + x1) / 2, kLoadTop - 5}, "g + q（均布荷载）", kTextSize, Anchor::Middle, kLoad});
  AddLine(d, {x0, kBeamY}, {x1, kBeamY}, 1.8);
  AddSupport(d, x0, false);
  AddSupport(d, x1, true);
  AddLine(d, {x0, kDimensionY}, {x1, kDimensionY}, 0.5);
  for (const double x : {x0, x1}) {
    AddLine(d, {x, kBeamY + 22}, {x, kDimensionY + 4}, 0.3);
    AddLine(d, {x - 2.5, kDimensionY + 2.5}, {x + 2.5, kDimensionY - 2.5}, 0.8);
  }
  d.labels.push_back(
      {{(x0 + x1) / 2, kDimensionY - 3}, "L = " + std::string(span_text) + " m", kTextSize, Anchor::Middle, kInk});
  return d;
}

}  // namespace slab::sheet
