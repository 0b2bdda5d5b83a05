/*
 * Lays a calculation sheet out as a PDF and returns its bytes. WritePdf builds the figures, runs
 * Flow on a surface whose output is thrown away to count the pages, then runs it again on the real
 * surface with footers that name the count. The block functions share one pattern: make the Pango
 * layouts, measure them, Reserve the height, draw only when f.drawing() holds, then Advance. Both
 * runs have to break pages at the same places, or the footers would give a wrong total. Cairo's
 * errors are checked after each run and thrown as SlabError.
 */
#include "slab_pdf_sheet/pdf_sheet.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "slab_calc/slab_error.h"
#include "slab_sheet/sheet_drawings.h"
#include "slab_sheet/sheet_texts.h"
#include "slab_sheet/shown_text.h"
#include "slab_sheet/title_rows.h"
#include "slab_pdf_sheet/page_flow.h"
#include "slab_pdf_sheet/pango_text.h"
#include "slab_pdf_sheet/sheet_font.h"

namespace slab::sheet {
namespace {

constexpr double kBodySize = 9.5;
constexpr double kReportSize = 8.5;
constexpr double kCellPad = 2.5;
constexpr Colour kFailColour{192, 0, 0};
constexpr Colour kRuleColour{150, 150, 150};
constexpr Colour kLabelShade{242, 242, 242};
constexpr double kTitleLabelWidth = 78;
constexpr double kTitlePad = 4;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Cairo hands the PDF over in pieces, some only when the surface is finished, so the string behind
// `closure` has to outlive the surface.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The counting run needs a real PDF surface for its text measurements, but not the output.
cairo_status_t DiscardBytes(void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }

// Cairo stops drawing at its first error and says so only when asked: a
// sheet cut short is no sheet.
void CheckDrawn(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw slab::calc::SlabError(std::string("The PDF sheet could not be drawn: ") + cairo_status_to_string(status));
  }
}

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
  // Only the text itself is reserved; the gap `after` is added to the cursor later, so a gap alone
  // does not push a paragraph to the next page.
  const double y = f.Reserve(h);
  if (f.drawing()) ShowLayout(f.context(), l.get(), kMarginLeft, y, colour);
  f.Advance(h + after);
}

// A heading stays with the first `keep` points of what follows it.
void Heading(PageFlow& f, const char* text, double keep) {
  const LayoutPtr l = MakeLayout(f.context(), text, Face::SansBold, 12);
  const double h = LayoutHeight(l.get());
  // Reserves more than it advances: with h = 15 and keep = 60, 87 points must be free but the
  // cursor moves only 27, which leaves the 60 for what follows. The 8 added to the result is the
  // gap above the heading.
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
    // A cell runs to the next column's offset, the last one to the edge of the text. With the
    // offsets 0, 170, 240, 320, the second cell wraps at 240 - 170 - 5 = 65 points and the last at
    // 481.276 - 320 - 5 = 156.276.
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

// Centres the drawing across the text width. The 4 points below it are advanced but not reserved,
// so they cannot cause a page break.
void Figure(PageFlow& f, const Drawing& d) {
  const double y = f.Reserve(d.height);
  if (f.drawing()) ShowDrawing(f.context(), d, kMarginLeft + (kTextWidth - d.width) / 2, y);
  f.Advance(d.height + 4);
}

void SetColour(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

// One row of the title block: label and value cells, ruled, the labels shaded.
void TitleTableRow(PageFlow& f, const TitleRow& row) {
  // The cells share the text width equally: with two in a row each gets 240.638 points, of which
  // the value's text has 240.638 - 78 - 8 = 154.638 to wrap in.
  const double pair = kTextWidth / static_cast<double>(row.size());
  std::vector<LayoutPtr> labels, values;
  double h = 0;
  for (const TitleCell& cell : row) {
    labels.push_back(MakeLayout(f.context(), cell.label, Face::Sans, kBodySize, kTitleLabelWidth - 2 * kTitlePad));
    values.push_back(MakeLayout(f.context(), Isolated(cell.value), Face::Sans, kBodySize, pair - kTitleLabelWidth - 2 * kTitlePad));
    h = std::max({h, LayoutHeight(labels.back().get()), LayoutHeight(values.back().get())});
  }
  h += 2 * kTitlePad;
  const double y = f.Reserve(h);
  if (f.drawing()) {
    cairo_t* cr = f.context();
    for (std::size_t i = 0; i < row.size(); ++i) {
      const double x = kMarginLeft + pair * static_cast<double>(i);
      // The shade is filled before the borders are stroked, as it would otherwise cover the inner
      // half of their lines.
      SetColour(cr, kLabelShade);
      cairo_rectangle(cr, x, y, kTitleLabelWidth, h);
      cairo_fill(cr);
      SetColour(cr, Colour{});
      cairo_set_line_width(cr, 0.5);
      cairo_rectangle(cr, x, y, kTitleLabelWidth, h);
      cairo_rectangle(cr, x + kTitleLabelWidth, y, pair - kTitleLabelWidth, h);
      cairo_stroke(cr);
      ShowLayout(cr, labels[i].get(), x + kTitlePad, y + kTitlePad);
      ShowLayout(cr, values[i].get(), x + kTitleLabelWidth + kTitlePad, y + kTitlePad);
    }
  }
  f.Advance(h);
}

// The cover block of a 计算书: the project, the member, the deck, the load
// factors and who signs, in a table with a heavier frame.
void TitleBlock(PageFlow& f, const Sheet& s) {
  Paragraph(f, kSheetTitle, Face::SansBold, 18, 8, {}, true);
  // Reserving nothing reads the cursor, which PageFlow does not expose otherwise. The frame below
  // uses it for its top edge, and a second such call for its foot.
  const double top = f.Reserve(0);
  for (const TitleRow& row : TitleRows(s)) TitleTableRow(f, row);
  // The frame comes after the rows, so that its 1 point line lies over their 0.5 point borders.
  if (f.drawing()) {
    SetColour(f.context(), Colour{});
    cairo_set_line_width(f.context(), 1);
    cairo_rectangle(f.context(), kMarginLeft, top, kTextWidth, f.Reserve(0) - top);
    cairo_stroke(f.context());
  }
  f.Advance(4);
  Paragraph(f, ProgramLine(s), Face::Sans, kBodySize, 4, {}, true);
}

void Basis(PageFlow& f, const Sheet& s, const Drawing& diagram) {
  Heading(f, kBasisHeading, 30);
  for (std::size_t i = 0; i < s.basis.size(); ++i) {
    Paragraph(f, std::to_string(i + 1) + ". " + s.basis[i], Face::Sans, kBodySize, 2);
  }
  f.Advance(4);
  Figure(f, diagram);
  Paragraph(f, kDiagramCaption, Face::Sans, kBodySize, 3, {}, true);
}

void Inputs(PageFlow& f, const Sheet& s) {
  const std::vector<double> columns = {0, 170, 240, 320};
  Heading(f, kInputsHeading, 40);
  Row(f, columns, Titles(kInputColumns));
  for (const InputRow& r : s.inputs) Row(f, columns, {{r.name}, {r.symbol}, {r.unit}, {Isolated(r.text), Face::Mono}});
}

// KeepTogether runs this twice in each pass, first to measure and then on the real flow, so it may
// change nothing but the flow it is given.
void Summary(PageFlow& f, const Sheet& s) {
  const std::vector<double> columns = {0, 130, 235, 345, 395};
  Heading(f, kSummaryHeading, 60);
  Paragraph(f, s.section_type, Face::Sans, kBodySize, 3);
  Row(f, columns, Titles(kSummaryColumns));
  for (const SummaryRow& r : s.summary) {
    // Only a Fail verdict is printed in red; other verdicts keep the default colour.
    const Colour verdict = r.verdict == slab::design::Verdict::Fail ? kFailColour : Colour{};
    Row(f, columns,
        {{r.name}, {Side(r.acting_label, r.acting, r.unit)}, {Side(r.limit_label, r.limit, r.unit)}, {r.ratio_text},
         {r.verdict_text, Face::Sans, verdict}});
  }
  f.Advance(4);
  if (!s.notice.empty()) Paragraph(f, s.notice, Face::Sans, kBodySize, 3);
  Paragraph(f, s.overall.text, Face::SansBold, kBodySize, 3, s.overall.passes ? Colour{} : kFailColour);
}

// Each report line is a paragraph of its own, so a page can break between two lines, and the
// monospaced face keeps columns made with spaces aligned.
void Report(PageFlow& f, const Sheet& s) {
  Heading(f, kReportHeading, 40);
  Paragraph(f, kLegendHeading, Face::Sans, kReportSize, 1);
  for (const char* entry : kSymbolLegend) Paragraph(f, std::string("· ") + entry, Face::Sans, kReportSize, 1);
  f.Advance(4);
  for (const std::string& line : s.report) Paragraph(f, line.empty() ? " " : line, Face::Mono, kReportSize, 0.6);
}

// Drawn once, placed twice: when the pages are counted and when they are drawn.
struct Figures {
  Drawing diagram;
  Drawing sketch;
  Drawing chart;
};

// Needs s.inputs to hold a row at the index of Input::L, since the chart takes that row's text.
Figures FiguresOf(const Sheet& s) {
  return {SpanDiagramDrawing(s.span_text, kDrawingWidth, kDiagramHeight), SketchDrawing(s.sketch, kDrawingWidth, kSketchHeight),
          ChartDrawing(s.chart, s.inputs[slab::calc::Index(slab::calc::Input::L)].text, kDrawingWidth, kChartHeight)};
}

// Sets the order of the sheet. The counting and the drawing run both go through here with the same
// figures, so a block added here is counted as well as drawn.
void Flow(PageFlow& f, const Sheet& s, const Figures& figures) {
  TitleBlock(f, s);
  Basis(f, s, figures.diagram);
  Inputs(f, s);
  // Passing the figure's height as `keep` holds the heading and its figure on one page; the chart
  // below does the same.
  Heading(f, kSketchHeading, kSketchHeight);
  Figure(f, figures.sketch);
  KeepTogether(f, [&s](PageFlow& block) { Summary(block, s); });
  Heading(f, kChartHeading, kChartHeight);
  Figure(f, figures.chart);
  Paragraph(f, ChartCaption(s.chart), Face::Sans, kBodySize);
  Report(f, s);
  f.Finish();
}

// The project and the slab on the left, shortened with an ellipsis before
// they reach the program and the page number on the right.
PageFlow::Footer FooterOf(const Sheet& s, int pages) {
  // The sheet is captured by reference, so it has to outlive the flow that holds this footer; the
  // page count is copied.
  return [&s, pages](cairo_t* cr, int page) {
    constexpr Colour kFooterColour{80, 80, 80};
    const LayoutPtr right = MakeLayout(cr, s.Footer(page, pages), Face::Sans, 8);
    const double right_width = LayoutWidth(right.get());
    // The right-hand text is measured first, and the left gets what remains less a gap of 16
    // points: beside 120 points on the right it has 481.276 - 120 - 16 = 345.276.
    const LayoutPtr left = MakeLayout(cr, FooterTitle(s), Face::Sans, 8, kTextWidth - right_width - 16);
    pango_layout_set_ellipsize(left.get(), PANGO_ELLIPSIZE_END);
    // The rule lies 22 points below kTextBottom, which ends 62 points above the page's foot, so
    // blocks that fit their page stay clear of it.
    Rule(cr, kMarginLeft, kMarginLeft + kTextWidth, kPageHeight - 40);
    ShowLayout(cr, left.get(), kMarginLeft, kPageHeight - 36, kFooterColour);
    ShowLayout(cr, right.get(), kMarginLeft + kTextWidth - right_width, kPageHeight - 36, kFooterColour);
  };
}

// On failure cairo returns a surface in an error state, not null, and a context made on it takes
// the error over, so CheckDrawn after the run catches this too.
std::unique_ptr<cairo_surface_t, SurfaceDeleter> PdfSurface(cairo_write_func_t write, void* closure) {
  return std::unique_ptr<cairo_surface_t, SurfaceDeleter>(
      cairo_pdf_surface_create_for_stream(write, closure, kPageWidth, kPageHeight));
}

int CountPages(const Sheet& s, const Figures& figures) {
  const auto surface = PdfSurface(DiscardBytes, nullptr);
  const std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
  // The footer can be empty because a flow that is not drawing returns from EndPage before calling
  // it.
  PageFlow measuring(cr.get(), false, {});
  Flow(measuring, s, figures);
  CheckDrawn(cairo_status(cr.get()));
  // Finish does not raise the page number, so this is the number of the last page and with it the
  // total.
  return measuring.page();
}

}  // namespace

std::string WritePdf(const Sheet& s) {
  // Checked before any layout is made, so a missing font ends in an error and not in a PDF full of
  // boxes.
  if (!HasSheetFont()) throw slab::calc::SlabError(kNoSheetFont);
  const Figures figures = FiguresOf(s);
  const int pages = CountPages(s, figures);
  std::string bytes;
  {
    const auto surface = PdfSurface(AppendBytes, &bytes);
    // Cairo takes the date in ISO 8601 form, so a date of 2001-02-03 becomes 2001-02-03T00:00:00Z.
    // Left unset, it would be the current time, and the bytes would differ from run to run.
    const std::string date = s.date + "T00:00:00Z";
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, kSheetTitle);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, (s.program + " " + s.version).c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
    const std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    PageFlow drawing(cr.get(), true, FooterOf(s, pages));
    Flow(drawing, s, figures);
    // Drawing errors show on the context. Finishing then writes out the rest of the file, and a
    // failure there shows only on the surface, hence the second check. Without the finish `bytes`
    // could still lack the end of the PDF when that check is made.
    CheckDrawn(cairo_status(cr.get()));
    cairo_surface_finish(surface.get());
    CheckDrawn(cairo_surface_status(surface.get()));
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
