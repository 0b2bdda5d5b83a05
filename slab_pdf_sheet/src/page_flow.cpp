#include "slab_pdf_sheet/page_flow.h"

namespace slab::sheet {

double PageFlow::Reserve(double height) {
  if (y_ + height > kTextBottom && y_ > kMarginTop) {
    EndPage();
    ++page_;
    y_ = kMarginTop;
  }
  return y_;
}

void PageFlow::Finish() { EndPage(); }

void PageFlow::EndPage() {
  if (!drawing_) return;
  footer_(cr_, page_);
  cairo_show_page(cr_);
}

}  // namespace slab::sheet
