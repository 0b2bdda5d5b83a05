#pragma once
#include <string>

#include "slab_calc/decimal_separator.h"

namespace slabcli {

// The separator a --decimal-separator option asks for: the regional one when
// the option is empty. Throws std::invalid_argument for an unusable symbol.
slab::DecimalSeparator SeparatorOption(const std::string& option);

}  // namespace slabcli
