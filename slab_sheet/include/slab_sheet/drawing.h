#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace slab::sheet {

// A vector drawing in points (1/72 inch), y downwards, that both the HTML
// (SVG) and the PDF writer draw shape for shape: the sketch and the chart
// are laid out once.
struct Colour {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Colour&) const = default;
};

struct Point {
  double x = 0, y = 0;
};

struct Stroke {
  Colour colour;
  double width = 0.6;
  bool dashed = false;
};

struct Path {
  std::vector<Point> points;
  bool closed = false;
  std::optional<Colour> fill;
  std::optional<Stroke> stroke;
};

enum class Anchor { Start, Middle, End };

// One line of text; `at` is the start, middle or end of its baseline.
struct Label {
  Point at;
  std::string text;
  double size = 8;
  Anchor anchor = Anchor::Start;
  Colour colour;
};

struct Drawing {
  double width = 0, height = 0;
  std::vector<Path> paths;    // drawn first, in order
  std::vector<Label> labels;  // then the texts
};

// The sans-serif face both writers name for drawings and body text. A
// TrueType face: its subsets stay small, where a CID-keyed OpenType CJK face
// makes a PDF of a megabyte.
inline constexpr const char* kSansFamily = "WenQuanYi Micro Hei";
// The report's monospaced face, CJK included.
inline constexpr const char* kMonoFamily = "WenQuanYi Micro Hei Mono";

}  // namespace slab::sheet
