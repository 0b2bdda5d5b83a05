#pragma once
#include <cairo.h>

#include <functional>
#include <utility>

namespace slab::sheet {

// A4 portrait in points, and the text area inside the margins.
inline constexpr double kPageWidth = 595.276;
inline constexpr double kPageHeight = 841.89;
inline constexpr double kMarginLeft = 57;
inline constexpr double kMarginTop = 50;
inline constexpr double kTextBottom = kPageHeight - 62;
inline constexpr double kTextWidth = kPageWidth - 2 * kMarginLeft;

// Lays blocks down the pages. The same flow runs twice: once measuring only,
// to count the pages the footers name, then drawing.
class PageFlow {
 public:
  using Footer = std::function<void(cairo_t*, int page)>;
  PageFlow(cairo_t* cr, bool drawing, Footer footer) : cr_(cr), drawing_(drawing), footer_(std::move(footer)) {}

  cairo_t* context() const { return cr_; }
  bool drawing() const { return drawing_; }
  int page() const { return page_; }
  // The foot of the last space reserved: where what was laid out ends,
  // without the gap after it.
  double reserved_foot() const { return reserved_foot_; }

  // Moves to a new page unless `height` fits below (a block taller than a
  // page starts on a fresh one and runs over its foot); returns the top of
  // the space, which the caller fills and then passes with Advance.
  double Reserve(double height);
  void Advance(double height) { y_ += height; }
  // Ends the last page.
  void Finish();

 private:
  void EndPage();

  cairo_t* cr_;
  bool drawing_;
  Footer footer_;
  double y_ = kMarginTop;
  double reserved_foot_ = kMarginTop;
  int page_ = 1;
};

// Lays `block` out once without drawing to learn its height, then starts a
// new page unless it fits below, and lays it out on `f`: a block that fits
// on one page is never split (a table and the conclusion under it). A
// taller one flows as usual.
void KeepTogether(PageFlow& f, const std::function<void(PageFlow&)>& block);

}  // namespace slab::sheet
