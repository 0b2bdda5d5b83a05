#pragma once
#include <string>

#include "slab_sheet/sheet.h"

namespace slab::sheet {

// The sheet as one self-contained HTML page (UTF-8, inline SVG, a print
// style sheet for A4 portrait). Well-formed XML as well, so Word and XML
// tools read it too.
std::string WriteHtml(const Sheet& s);

}  // namespace slab::sheet
