#pragma once
#include <string>

#include "slab_sheet/sheet.h"

namespace slab::sheet {

// The sheet as a PDF: A4 portrait, text as selectable text with the CJK
// fonts embedded as subsets, the drawings as vectors, and the footer on
// every page. The same sheet gives the same bytes (the creation date is the
// sheet's date).
std::string WritePdf(const Sheet& s);

}  // namespace slab::sheet
