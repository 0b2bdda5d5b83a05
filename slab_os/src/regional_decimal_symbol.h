#pragma once
#include <string>

namespace slab::os {

// The user's regional decimal symbol as the system states it, in UTF-8;
// empty when none is set or it cannot be read.
std::string RegionalDecimalSymbol();

}  // namespace slab::os
