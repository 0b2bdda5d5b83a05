#include "regional_separator.h"

#include "slab_calc/regional_separator.h"

namespace slabcli {

slab::DecimalSeparator SeparatorOption(const std::string& option) {
  return option.empty() ? slab::RegionalSeparator() : slab::DecimalSeparator(option);
}

}  // namespace slabcli
