#include "regional_separator.h"

#include "slab_os/regional_separator.h"

namespace slabcli {

slab::DecimalSeparator SeparatorOption(const std::string& option) {
  return option.empty() ? slab::os::RegionalSeparator() : slab::DecimalSeparator(option);
}

}  // namespace slabcli
