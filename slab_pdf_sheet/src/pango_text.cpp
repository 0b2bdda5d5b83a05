#include "slab_pdf_sheet/pango_text.h"

namespace slab::sheet {
namespace {

struct FontDeleter {
  void operator()(PangoFontDescription* f) const { pango_font_description_free(f); }
};

void SetColour(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

void TracePath(cairo_t* cr, const Path& p, double x, double y) {
  cairo_new_path(cr);
  for (std::size_t i = 0; i < p.points.size(); ++i) {
    if (i == 0) {
      cairo_move_to(cr, x + p.points[i].x, y + p.points[i].y);
    } else {
      cairo_line_to(cr, x + p.points[i].x, y + p.points[i].y);
    }
  }
  if (p.closed) cairo_close_path(cr);
}

void ShowPath(cairo_t* cr, const Path& p, double x, double y) {
  TracePath(cr, p, x, y);
  if (p.fill) {
    SetColour(cr, *p.fill);
    if (p.stroke) {
      cairo_fill_preserve(cr);
    } else {
      cairo_fill(cr);
    }
  }
  if (!p.stroke) return;
  SetColour(cr, p.stroke->colour);
  cairo_set_line_width(cr, p.stroke->width);
  const double dashes[] = {4, 3};
  cairo_set_dash(cr, dashes, p.stroke->dashed ? 2 : 0, 0);
  cairo_stroke(cr);
}

}  // namespace

LayoutPtr MakeLayout(cairo_t* cr, std::string_view text, Face face, double size, double width) {
  LayoutPtr layout(pango_cairo_create_layout(cr));
  // Pango rounds each glyph's position to a whole device unit, and on a PDF
  // surface that unit is a point: at 9.5 pt a monospaced digit's 5.7 points
  // became 6 and values read letter-spaced ("2 8 0 0 0"). The PDF keeps
  // fractional positions, so the face's own advances are used.
  pango_context_set_round_glyph_positions(pango_layout_get_context(layout.get()), FALSE);
  // The sheet is Chinese whatever the user's locale: a font with several
  // Han forms (Noto Sans CJK) is asked for its Simplified Chinese ones, not
  // those the locale's language would choose.
  static PangoLanguage* const kSimplifiedChinese = pango_language_from_string("zh-cn");
  pango_context_set_language(pango_layout_get_context(layout.get()), kSimplifiedChinese);
  pango_layout_context_changed(layout.get());
  std::unique_ptr<PangoFontDescription, FontDeleter> font(pango_font_description_new());
  // Where the sheet's own face is missing, the Simplified Chinese forms of
  // the other font Debian offers.
  static const std::string kSans = std::string(kSansFamily) + ",Noto Sans CJK SC";
  static const std::string kMono = std::string(kMonoFamily) + ",Noto Sans Mono CJK SC";
  pango_font_description_set_family(font.get(), face == Face::Mono ? kMono.c_str() : kSans.c_str());
  pango_font_description_set_weight(font.get(), face == Face::SansBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font.get());
  if (width > 0) {
    pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  return layout;
}

double LayoutHeight(PangoLayout* l) {
  int w = 0, h = 0;
  pango_layout_get_size(l, &w, &h);
  return static_cast<double>(h) / PANGO_SCALE;
}

double LayoutWidth(PangoLayout* l) {
  int w = 0, h = 0;
  pango_layout_get_size(l, &w, &h);
  return static_cast<double>(w) / PANGO_SCALE;
}

double LayoutBaseline(PangoLayout* l) { return static_cast<double>(pango_layout_get_baseline(l)) / PANGO_SCALE; }

void ShowLayout(cairo_t* cr, PangoLayout* l, double x, double y, Colour colour) {
  SetColour(cr, colour);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, l);
}

void ShowDrawing(cairo_t* cr, const Drawing& d, double x, double y) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  for (const Path& p : d.paths) ShowPath(cr, p, x, y);
  cairo_restore(cr);
  for (const Label& label : d.labels) {
    const LayoutPtr l = MakeLayout(cr, label.text, Face::Sans, label.size);
    double left = x + label.at.x;
    if (label.anchor == Anchor::Middle) left -= LayoutWidth(l.get()) / 2;
    if (label.anchor == Anchor::End) left -= LayoutWidth(l.get());
    ShowLayout(cr, l.get(), left, y + label.at.y - LayoutBaseline(l.get()), label.colour);
  }
}

}  // namespace slab::sheet
