#include "slab_pdf_sheet/pdf_sheet.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "slab_sheet/sheet_drawings.h"
#include "slab_sheet/sheet_texts.h"
#include "slab_pdf_sheet/page_flow.h"
#include "slab_pdf_sheet/pango_text.h"

namespace slab::sheet {
namespace {

constexpr double kBodySize = 9.5;
constexpr double kReportSize = 8.5;
constexpr double kCellPad = 2.5;
constexpr Colour kFailColour{192, 0, 0};
constexpr Colour kRuleColour{150, 150, 150};

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t DiscardBytes(void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }

void Rule(cairo_t* cr, double x1, double x2, double y) {
  cairo_set_source_rgb(cr, kRuleColour.r / 255.0, kRuleColour.g / 255.0, kRuleColour.b / 255.0);
  cairo_set_line_width(cr, 0.5);
  cairo_move_to(cr, x1, y);
  cairo_line_to(cr, x2, y);
  cairo_stroke(cr);
}

// One line or paragraph across the text width.
void Paragraph(PageFlow& f, std::string_view text, Face face, double size, double after = 3,
               Colour colour = {}, bool centred = false) {
  const LayoutPtr l = MakeLayout(f.context(), text, face, size, kTextWidth);
  if (centred) pango_layout_set_alignment(l.get(), PANGO_ALIGN_CENTER);
  const double h = LayoutHeight(l.get());
  const double y = f.Reserve(h);
  if (f.drawing()) ShowLayout(f.context(), l.get(), kMarginLeft, y, colour);
  f.Advance(h + after);
}

// A heading stays with the first `keep` points of what follows it.
void Heading(PageFlow& f, const char* text, double keep) {
  const LayoutPtr l = MakeLayout(f.context(), text, Face::SansBold, 12);
  const double h = LayoutHeight(l.get());
  const double y = f.Reserve(8 + h + 4 + keep) + 8;
  f.Advance(8);
  if (f.drawing()) {
    ShowLayout(f.context(), l.get(), kMarginLeft, y);
    Rule(f.context(), kMarginLeft, kMarginLeft + kTextWidth, y + h + 1);
  }
  f.Advance(h + 4);
}

struct Cell {
  std::string text;
  Face face = Face::Sans;
  Colour colour = {};
};

// A table row: cells at the column offsets, as tall as its tallest cell.
void Row(PageFlow& f, const std::vector<double>& columns, const std::vector<Cell>& cells) {
  std::vector<LayoutPtr> layouts;
  double h = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const double right = i + 1 < columns.size() ? columns[i + 1] : kTextWidth;
    layouts.push_back(MakeLayout(f.context(), cells[i].text, cells[i].face, kBodySize, right - columns[i] - 2 * kCellPad));
    h = std::max(h, LayoutHeight(layouts.back().get()));
  }
  h += 2 * kCellPad;
  const double y = f.Reserve(h);
  if (f.drawing()) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      ShowLayout(f.context(), layouts[i].get(), kMarginLeft + columns[i] + kCellPad, y + kCellPad, cells[i].colour);
    }
    Rule(f.context(), kMarginLeft, kMarginLeft + kTextWidth, y + h);
  }
  f.Advance(h);
}

template <std::size_t N>
std::vector<Cell> Titles(const std::array<const char*, N>& columns) {
  std::vector<Cell> cells;
  for (const char* c : columns) cells.push_back({c, Face::SansBold});
  return cells;
}

void Figure(PageFlow& f, const Drawing& d) {
  const double y = f.Reserve(d.height);
  if (f.drawing()) ShowDrawing(f.context(), d, kMarginLeft + (kTextWidth - d.width) / 2, y);
  f.Advance(d.height + 4);
}

void TitleBlock(PageFlow& f, const Sheet& s) {
  Paragraph(f, kSheetTitle, Face::SansBold, 18, 8, {}, true);
  if (!s.model.empty()) Paragraph(f, ModelLine(s), Face::Sans, kBodySize + 1, 2, {}, true);
  Paragraph(f, DateLine(s), Face::Sans, kBodySize + 1, 6, {}, true);
}

void Inputs(PageFlow& f, const Sheet& s) {
  const std::vector<double> columns = {0, 170, 240, 320};
  Heading(f, kInputsHeading, 40);
  Row(f, columns, Titles(kInputColumns));
  for (const InputRow& r : s.inputs) Row(f, columns, {{r.name}, {r.symbol}, {r.unit}, {r.text, Face::Mono}});
}

void Summary(PageFlow& f, const Sheet& s) {
  const std::vector<double> columns = {0, 130, 235, 345, 395};
  Heading(f, kSummaryHeading, 40);
  Row(f, columns, Titles(kSummaryColumns));
  for (const SummaryRow& r : s.summary) {
    const Colour verdict = r.verdict == slab::design::Verdict::Fail ? kFailColour : Colour{};
    Row(f, columns,
        {{r.name}, {Side(r.acting_label, r.acting, r.unit)}, {Side(r.limit_label, r.limit, r.unit)}, {r.ratio_text},
         {r.verdict_text, Face::Sans, verdict}});
  }
  f.Advance(4);
  Paragraph(f, s.overall.text, Face::SansBold, kBodySize, 3, s.overall.passes ? Colour{} : kFailColour);
}

void Report(PageFlow& f, const Sheet& s) {
  Heading(f, kReportHeading, 12);
  for (const std::string& line : s.report) Paragraph(f, line.empty() ? " " : line, Face::Mono, kReportSize, 0.6);
}

// Drawn once, placed twice: when the pages are counted and when they are drawn.
struct Figures {
  Drawing sketch;
  Drawing chart;
};

Figures FiguresOf(const Sheet& s) {
  return {SketchDrawing(s.sketch, kDrawingWidth, kSketchHeight),
          ChartDrawing(s.chart, s.inputs[slab::calc::Index(slab::calc::Input::L)].text, kDrawingWidth, kChartHeight)};
}

void Flow(PageFlow& f, const Sheet& s, const Figures& figures) {
  TitleBlock(f, s);
  Inputs(f, s);
  Heading(f, kSketchHeading, kSketchHeight);
  Figure(f, figures.sketch);
  KeepTogether(f, [&s](PageFlow& block) { Summary(block, s); });
  Heading(f, kChartHeading, kChartHeight);
  Figure(f, figures.chart);
  Paragraph(f, ChartCaption(s.chart), Face::Sans, kBodySize);
  Report(f, s);
  f.Finish();
}

PageFlow::Footer FooterOf(const Sheet& s, int pages) {
  return [&s, pages](cairo_t* cr, int page) {
    const LayoutPtr l = MakeLayout(cr, s.Footer(page, pages), Face::Sans, 8, kTextWidth);
    pango_layout_set_alignment(l.get(), PANGO_ALIGN_CENTER);
    Rule(cr, kMarginLeft, kMarginLeft + kTextWidth, kPageHeight - 40);
    ShowLayout(cr, l.get(), kMarginLeft, kPageHeight - 36, Colour{80, 80, 80});
  };
}

std::unique_ptr<cairo_surface_t, SurfaceDeleter> PdfSurface(cairo_write_func_t write, void* closure) {
  return std::unique_ptr<cairo_surface_t, SurfaceDeleter>(
      cairo_pdf_surface_create_for_stream(write, closure, kPageWidth, kPageHeight));
}

int CountPages(const Sheet& s, const Figures& figures) {
  const auto surface = PdfSurface(DiscardBytes, nullptr);
  const std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
  PageFlow measuring(cr.get(), false, {});
  Flow(measuring, s, figures);
  return measuring.page();
}

}  // namespace

std::string WritePdf(const Sheet& s) {
  const Figures figures = FiguresOf(s);
  const int pages = CountPages(s, figures);
  std::string bytes;
  {
    const auto surface = PdfSurface(AppendBytes, &bytes);
    const std::string date = s.date + "T00:00:00Z";
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, kSheetTitle);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, (s.program + " " + s.version).c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
    const std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    PageFlow drawing(cr.get(), true, FooterOf(s, pages));
    Flow(drawing, s, figures);
    cairo_surface_finish(surface.get());
  }
  return bytes;
}

}  // namespace slab::sheet

#ifdef SLAB_LEAK_CHECKED
// Fontconfig, under Pango, keeps its font lists until the process ends and
// frees them by no pointer LeakSanitizer can follow. Every program that can
// write a PDF carries this, so the sanitizer build checks the rest.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// Quietly: a program's standard error is part of what the tests check.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
