#pragma once
#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string_view>

#include "slab_sheet/drawing.h"

namespace slab::sheet {

struct LayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

enum class Face { Sans, SansBold, Mono };

// One paragraph of text in `face` at `size` points, wrapped at `width`
// points when it is positive.
LayoutPtr MakeLayout(cairo_t* cr, std::string_view text, Face face, double size, double width = 0);

double LayoutHeight(PangoLayout* l);
double LayoutWidth(PangoLayout* l);
double LayoutBaseline(PangoLayout* l);

// Draws the layout with its top-left corner at (x, y).
void ShowLayout(cairo_t* cr, PangoLayout* l, double x, double y, Colour colour = {});

// Draws a drawing with its top-left corner at (x, y).
void ShowDrawing(cairo_t* cr, const Drawing& d, double x, double y);

}  // namespace slab::sheet
