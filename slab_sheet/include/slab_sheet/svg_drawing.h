#pragma once
#include <string>
#include <string_view>

#include "slab_sheet/drawing.h"

namespace slab::sheet {

// Text, attribute values included, with &, <, > and " escaped.
void AppendEscaped(std::string& out, std::string_view text);

// The drawing as one inline <svg> element, sized in points.
void AppendSvg(std::string& out, const Drawing& d);

}  // namespace slab::sheet
