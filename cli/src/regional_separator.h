#pragma once
#include <string>

#include "slab_calc/decimal_separator.h"

namespace slab::cli {

// The separator a --decimal-separator option asks for: the regional one when
// the option is empty. Throws std::invalid_argument for an unusable symbol.
slab::calc::DecimalSeparator SeparatorOption(const std::string& option);

}  // namespace slab::cli
