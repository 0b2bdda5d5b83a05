#pragma once
#include <string_view>

#include "slab_sheet/drawing.h"
#include "slab_sheet/sheet.h"

namespace slab::sheet {

// The sketch, one pitch to scale with its dimension lines, fitted into
// width x height points.
Drawing SketchDrawing(const SectionSketch& sketch, double width, double height);

// The ratio of every check against the span, with the 1.0 line and the typed
// span marked.
Drawing ChartDrawing(const SpanChart& chart, std::string_view typed_span, double width, double height);

// The 计算简图: a simple span under a uniform load, on a pin and a roller,
// with the typed span dimensioned.
Drawing SpanDiagramDrawing(std::string_view span_text, double width, double height);

// The sheet's own sizes for both, in points: the text width of an A4 page.
inline constexpr double kDrawingWidth = 480;
inline constexpr double kSketchHeight = 200;
inline constexpr double kChartHeight = 250;
inline constexpr double kDiagramHeight = 92;

}  // namespace slab::sheet
