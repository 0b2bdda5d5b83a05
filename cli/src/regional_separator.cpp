#include "regional_separator.h"

#include "slab_os/regional_separator.h"

namespace slab::cli {

slab::calc::DecimalSeparator SeparatorOption(const std::string& option) {
  return option.empty() ? slab::os::RegionalSeparator() : slab::calc::DecimalSeparator(option);
}

}  // namespace slab::cli
