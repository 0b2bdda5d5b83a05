/*
 * Turns a Drawing into an SVG element appended to the caller's string. AppendSvg writes the root
 * element, then one element for each path and each label, with numbers, colours and text going
 * through shared helpers so that they are written alike everywhere. What the string already holds
 * is kept.
 */
#include "slab_sheet/svg_drawing.h"

#include <cstdio>

#include "slab_calc/double_chars.h"

namespace slab::sheet {
namespace {

// Coordinates to two decimals whatever the locale.
void AppendNumber(std::string& out, double v) {
  char buffer[32];
  const auto end = slab::calc::DoubleToChars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2).ptr;
  out.append(buffer, end);
}

void AppendColour(std::string& out, Colour c) {
  // Seven characters and the terminator fill the buffer exactly, given channels of 0 to 255; {20,
  // 60, 150} becomes #143c96.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
  out += buffer;
}

void AppendPath(std::string& out, const Path& p) {
  // A polygon closes itself, so a closed path need not repeat its first point.
  out += p.closed ? "<polygon points=\"" : "<polyline points=\"";
  for (std::size_t i = 0; i < p.points.size(); ++i) {
    if (i > 0) out += ' ';
    AppendNumber(out, p.points[i].x);
    out += ',';
    AppendNumber(out, p.points[i].y);
  }
  out += "\" fill=\"";
  if (p.fill) {
    AppendColour(out, *p.fill);
  } else {
    // SVG fills shapes black by default, so a path without a fill must say so. A missing stroke
    // needs no such word, as its default is none.
    out += "none";
  }
  out += '"';
  if (p.stroke) {
    out += " stroke=\"";
    AppendColour(out, p.stroke->colour);
    out += "\" stroke-width=\"";
    AppendNumber(out, p.stroke->width);
    out += '"';
    if (p.stroke->dashed) out += " stroke-dasharray=\"4,3\"";
  }
  out += "/>\n";
}

const char* AnchorName(Anchor a) {
  switch (a) {
    case Anchor::Middle:
      return "middle";
    case Anchor::End:
      return "end";
    case Anchor::Start:
      break;
  }
  // Reached for Start, which leaves the switch by its break.
  return "start";
}

void AppendLabel(std::string& out, const Label& l) {
  out += "<text x=\"";
  AppendNumber(out, l.at.x);
  out += "\" y=\"";
  AppendNumber(out, l.at.y);
  out += "\" font-size=\"";
  AppendNumber(out, l.size);
  out += "\" text-anchor=\"";
  out += AnchorName(l.anchor);
  out += "\" fill=\"";
  AppendColour(out, l.colour);
  out += "\">";
  AppendEscaped(out, l.text);
  out += "</text>\n";
}

}  // namespace

// Works byte by byte in one pass, so an ampersand it has just written is not escaped again: a<b
// becomes a&lt;b. The bytes of a multi-byte UTF-8 character never equal these four characters and
// pass through unchanged.
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
}

void AppendSvg(std::string& out, const Drawing& d) {
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
  AppendNumber(out, d.width);
  out += "pt\" height=\"";
  AppendNumber(out, d.height);
  // The viewBox repeats the size given in points, which makes one drawing unit one point.
  out += "pt\" viewBox=\"0 0 ";
  AppendNumber(out, d.width);
  out += ' ';
  AppendNumber(out, d.height);
  out += "\" font-family=\"";
  out += kSansFamily;
  out += ", sans-serif\">\n";
  // SVG paints in document order, so the labels come last to lie over the paths.
  for (const Path& p : d.paths) AppendPath(out, p);
  for (const Label& l : d.labels) AppendLabel(out, l);
  out += "</svg>\n";
}

}  // namespace slab::sheet
