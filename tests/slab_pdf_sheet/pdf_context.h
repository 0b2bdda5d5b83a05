#pragma once
// A Cairo context on an A4 PDF surface that writes nowhere: what the page
// flow and the text layouts measure with.
#include <cairo-pdf.h>

#include <memory>

#include "slab_pdf_sheet/page_flow.h"

namespace slab::testing {

class PdfContext {
 public:
  PdfContext()
      : surface_(cairo_pdf_surface_create_for_stream(nullptr, nullptr, slab::sheet::kPageWidth,
                                                     slab::sheet::kPageHeight),
                 cairo_surface_destroy),
        cr_(cairo_create(surface_.get()), cairo_destroy) {}
  cairo_t* get() const { return cr_.get(); }

 private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr_;
};

}  // namespace slab::testing
