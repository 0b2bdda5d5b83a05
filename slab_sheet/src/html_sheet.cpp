/*
 * Builds the whole calculation sheet as one HTML string from a Sheet that is already filled in.
 * WriteHtml owns the string and passes it to one helper for each part of the page; they append to
 * its end, so the order of the calls is the order on the page. Sheet text written here goes
 * through AppendEscaped, directly or by way of Element and AppendTyped, or through AppendCssString
 * when it lands in the style sheet. Drawings are made on the spot and placed inline by AppendSvg.
 */
#include "slab_sheet/html_sheet.h"

#include <string_view>

#include "slab_sheet/sheet_drawings.h"
#include "slab_sheet/sheet_texts.h"
#include "slab_sheet/shown_text.h"
#include "slab_sheet/svg_drawing.h"
#include "slab_sheet/title_rows.h"

namespace slab::sheet {
namespace {

// Goes into the style element unescaped, so it must not contain a closing style tag. The 180 mm
// screen width equals the printed one: A4 is 210 mm wide, less two side margins of 15 mm. In print
// a section is kept on one page where possible, except the report, which may run over several.
constexpr const char* kStyle = R"(body { font-family: "WenQuanYi Micro Hei", "Microsoft YaHei", "SimHei", "Noto Sans CJK SC", sans-serif; font-size: 10pt; margin: 2em auto; max-width: 180mm; }
h1 { font-size: 16pt; text-align: center; margin-bottom: 0.3em; }
h2 { font-size: 12pt; margin: 1.2em 0 0.4em; border-bottom: 0.5pt solid #888; }
p.meta { text-align: center; margin: 0.1em; }
table.title-block { margin: 0.6em 0 0.3em; border: 1pt solid #000; }
table.title-block th, table.title-block td { border: 0.5pt solid #000; padding: 3pt 6pt; }
table.title-block th { width: 16%; font-weight: normal; background: #f2f2f2; white-space: nowrap; }
ol.basis { margin: 0.3em 0; padding-left: 1.6em; }
ol.basis li { margin: 0.15em 0; }
p.caption { text-align: center; margin: 0.2em 0 0.6em; }
p.section-type { margin: 0.2em 0 0.4em; }
p.notice { margin: 0.4em 0; }
div.legend p, div.legend li { font-size: 9pt; }
div.legend ul { margin: 0.2em 0 0.6em; padding-left: 1.6em; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 0.5pt solid #999; padding: 2pt 5pt; text-align: left; }
td.typed { white-space: pre; font-family: "WenQuanYi Micro Hei Mono", "NSimSun", monospace; }
td.fail, p.fail { color: #c00000; font-weight: bold; }
p.overall { font-weight: bold; }
pre.report { font-family: "WenQuanYi Micro Hei Mono", "NSimSun", "Noto Sans Mono CJK SC", monospace; font-size: 9pt; white-space: pre-wrap; line-height: 1.35; }
footer { margin-top: 2em; font-size: 8pt; color: #555; display: flex; justify-content: space-between; }
@page { size: A4 portrait; margin: 18mm 15mm 20mm 15mm; }
@media print {
  body { margin: 0; max-width: none; }
  section { break-inside: avoid; }
  section.report { break-inside: auto; }
  footer { display: none; }
}
)";

// Only text is escaped; tag and cls go out raw, so they must be fixed names and not sheet text. A
// null cls leaves the class attribute out. No line break is added, so callers write their own.
void Element(std::string& out, const char* tag, const std::string& text, const char* cls = nullptr) {
  out += '<';
  out += tag;
  if (cls) {
    out += " class=\"";
    out += cls;
    out += '"';
  }
  out += '>';
  AppendEscaped(out, text);
  out += "</";
  out += tag;
  out += ">";
}

// A typed text, in its own <bdi> when it could turn the direction of what
// follows it (a U+202E in a name), so it cannot.
void AppendTyped(std::string& out, const std::string& text) {
  // Tested once, so that the opening and closing tags cannot disagree.
  const bool isolate = NeedsIsolation(text);
  if (isolate) out += "<bdi>";
  AppendEscaped(out, text);
  if (isolate) out += "</bdi>";
}

// N is deduced from the column table, so tables may differ in their number of columns. The body
// rows must write as many cells, in the same order.
template <std::size_t N>
void HeaderRow(std::string& out, const std::array<const char*, N>& columns) {
  out += "<thead><tr>";
  for (const char* c : columns) Element(out, "th", c);
  out += "</tr></thead>\n";
}

// A CSS string's content: quotes, backslashes, line breaks and the
// characters markup would read (a "</style>" in a project name) as escapes.
void AppendCssString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    // Where char is signed, a UTF-8 byte of 0x80 or more would otherwise be negative, pass for a
    // control character and index kHex out of range. With the cast such bytes are copied
    // unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\' || c == '<' || c == '>' || c == '&' || byte < 0x20) {
      out += '\\';
      // Below 16 one digit is enough: a line feed is written as \A, a less-than sign (0x3C) as
      // \3C.
      if (byte >= 16) out += kHex[byte / 16];
      out += kHex[byte % 16];
      // The space ends the escape and is swallowed by the CSS parser. Without it a following
      // letter such as b would be read as one more hex digit.
      out += ' ';
    } else {
      out += c;
    }
  }
}

// The footer of every printed page: the project and the slab on the left,
// the program and the page on the right. Browsers without page-margin boxes
// print the footer element instead.
std::string PageFooterRule(const Sheet& s) {
  std::string rule = "@page {\n  @bottom-left { content: \"";
  AppendCssString(rule, FooterTitle(s));
  rule += "\"; font-size: 8pt; }\n  @bottom-right { content: \"";
  AppendCssString(rule, s.program + " " + s.version);
  // The inner quotes close and reopen the CSS string around the two counters, which would
  // otherwise print as plain words instead of page numbers.
  rule += ", 第 \" counter(page) \" 页 共 \" counter(pages) \" 页\"; font-size: 8pt; }\n}\n";
  return rule;
}

// Leaves the html element open for WriteHtml to close. The page rule comes after kStyle and only
// adds margin boxes, so the paper size and margins set there stay in force.
void Head(std::string& out, const Sheet& s) {
  out += "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"zh-CN\">\n<head>\n";
  out += "<meta charset=\"utf-8\"/>\n";
  Element(out, "title", kSheetTitle);
  out += "\n<style>\n";
  out += kStyle;
  out += PageFooterRule(s);
  out += "</style>\n</head>\n";
}

void TitleBlock(std::string& out, const Sheet& s) {
  out += "<table class=\"title-block\"><tbody>\n";
  for (const TitleRow& row : TitleRows(s)) {
    out += "<tr>";
    for (const TitleCell& cell : row) {
      Element(out, "th", cell.label);
      // Two pairs of label and value fill four columns, so a lone pair stretches its value over
      // three to line up: 1 + 3 = 4.
      if (row.size() == 1) {
        out += "<td colspan=\"3\">";
      } else {
        out += "<td>";
      }
      AppendTyped(out, cell.value);
      out += "</td>";
    }
    out += "</tr>\n";
  }
  out += "</tbody></table>\n";
}

void TitleSection(std::string& out, const Sheet& s) {
  out += "<header>";
  Element(out, "h1", kSheetTitle);
  out += '\n';
  TitleBlock(out, s);
  Element(out, "p", ProgramLine(s), "meta");
  out += "</header>\n";
}

void Basis(std::string& out, const Sheet& s) {
  out += "<section class=\"basis\">";
  Element(out, "h2", kBasisHeading);
  out += "\n<ol class=\"basis\">\n";
  // The list element numbers the items itself, so their order in s.basis decides the numbers
  // shown.
  for (const std::string& item : s.basis) {
    Element(out, "li", item);
    out += '\n';
  }
  out += "</ol>\n";
  AppendSvg(out, SpanDiagramDrawing(s.span_text, kDrawingWidth, kDiagramHeight));
  Element(out, "p", kDiagramCaption, "caption");
  out += "\n</section>\n";
}

void Inputs(std::string& out, const Sheet& s) {
  out += "<section class=\"inputs\">";
  Element(out, "h2", kInputsHeading);
  out += "\n<table>\n";
  HeaderRow(out, kInputColumns);
  out += "<tbody>\n";
  for (const InputRow& r : s.inputs) {
    out += "<tr>";
    Element(out, "td", r.name);
    Element(out, "td", r.symbol);
    Element(out, "td", r.unit);
    // The typed class keeps runs of spaces as entered, which a plain cell would collapse. The cell
    // is written by hand because Element would escape the bdi tags that AppendTyped may add.
    out += "<td class=\"typed\">";
    AppendTyped(out, r.text);
    out += "</td>";
    out += "</tr>\n";
  }
  out += "</tbody>\n</table>\n</section>\n";
}

void Figure(std::string& out, const char* cls, const char* heading, const Drawing& d,
            const std::string& caption = "") {
  out += "<section class=\"";
  out += cls;
  out += "\">";
  Element(out, "h2", heading);
  out += '\n';
  AppendSvg(out, d);
  // The sketch passes no caption, and an empty paragraph would still take up its margins.
  if (!caption.empty()) Element(out, "p", caption, "caption");
  out += "\n</section>\n";
}

void Summary(std::string& out, const Sheet& s) {
  out += "<section class=\"summary\">";
  Element(out, "h2", kSummaryHeading);
  Element(out, "p", s.section_type, "section-type");
  out += "\n<table>\n";
  HeaderRow(out, kSummaryColumns);
  out += "<tbody>\n";
  for (const SummaryRow& r : s.summary) {
    out += "<tr>";
    Element(out, "td", r.name);
    Element(out, "td", Side(r.acting_label, r.acting, r.unit));
    Element(out, "td", Side(r.limit_label, r.limit, r.unit));
    Element(out, "td", r.ratio_text);
    // Every verdict except Fail gets the class verdict, which has no rule in kStyle and so prints
    // like any other cell.
    Element(out, "td", r.verdict_text, r.verdict == slab::design::Verdict::Fail ? "fail" : "verdict");
    out += "</tr>\n";
  }
  out += "</tbody>\n</table>\n";
  if (!s.notice.empty()) Element(out, "p", s.notice, "notice");
  Element(out, "p", s.overall.text, s.overall.passes ? "overall" : "overall fail");
  out += "\n</section>\n";
}

void Report(std::string& out, const Sheet& s) {
  out += "<section class=\"report\">";
  Element(out, "h2", kReportHeading);
  out += "\n<div class=\"legend\">";
  Element(out, "p", kLegendHeading);
  out += "<ul>";
  for (const char* entry : kSymbolLegend) Element(out, "li", entry);
  out += "</ul></div>\n<pre class=\"report\">";
  // The pre element keeps spaces and line breaks, so one newline after each line is all the layout
  // it needs. Markup is still read inside it, hence the escaping.
  for (const std::string& line : s.report) {
    AppendEscaped(out, line);
    out += '\n';
  }
  out += "</pre>\n</section>\n";
}

}  // namespace

std::string WriteHtml(const Sheet& s) {
  std::string out;
  // Saves repeated regrowth for a page of usual size; a longer one still grows beyond it.
  out.reserve(64 * 1024);
  Head(out, s);
  out += "<body>\n";
  TitleSection(out, s);
  Basis(out, s);
  Inputs(out, s);
  Figure(out, "sketch", kSketchHeading, SketchDrawing(s.sketch, kDrawingWidth, kSketchHeight));
  Summary(out, s);
  // The span text is fetched by the index of L without a bounds check, so s.inputs must hold its
  // rows in Input order. MakeSheet fills it that way, with one row for each input.
  Figure(out, "chart", kChartHeading,
         ChartDrawing(s.chart, s.inputs[slab::calc::Index(slab::calc::Input::L)].text, kDrawingWidth, kChartHeight),
         ChartCaption(s.chart));
  Report(out, s);
  out += "<footer>";
  Element(out, "span", FooterTitle(s));
  Element(out, "span", s.program + " " + s.version);
  out += "</footer>";
  out += "\n</body>\n</html>\n";
  return out;
}

}  // namespace slab::sheet
