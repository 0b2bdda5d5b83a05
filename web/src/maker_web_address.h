#pragma once
#include <string_view>

namespace slab::web {

// The maker's page the banner opens, fixed when the program is configured.
extern const std::string_view kMakerWebAddress;

}  // namespace slab::web
