/*
 * Keeps a cursor down the page and breaks before a block that would pass kTextBottom; a measuring
 * flow counts pages the same way but emits nothing.
 */
#include "slab_pdf_sheet/page_flow.h"

namespace slab::sheet {

double PageFlow::Reserve(double height) {
  // At the top of a page nothing is gained by breaking, so an oversized block stays there instead
  // of leaving a blank page.
  if (y_ + height > kTextBottom && y_ > kMarginTop) {
    EndPage();
    ++page_;
    y_ = kMarginTop;
  }
  reserved_foot_ = y_ + height;
  return y_;
}

void KeepTogether(PageFlow& f, const std::function<void(PageFlow&)>& block) {
  PageFlow measuring(f.context(), false, {});
  block(measuring);
  // This only moves the page if need be: the cursor does not advance, so the block then fills the
  // space itself.
  if (measuring.page() == 1) f.Reserve(measuring.reserved_foot() - kMarginTop);
  block(f);
}

void PageFlow::Finish() { EndPage(); }

void PageFlow::EndPage() {
  if (!drawing_) return;
  footer_(cr_, page_);
  cairo_show_page(cr_);
}

}  // namespace slab::sheet
