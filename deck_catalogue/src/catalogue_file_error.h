#pragma once
// What the two systems' catalogue readers share.
#include <string>
#include <string_view>

namespace deck {

// Throws SlabError "Cannot open file "<absolute path>". <reason>", the
// reason cleaned as CleanSystemReason does.
[[noreturn]] void ThrowCannotOpen(const std::string& name, std::string_view reason);

}  // namespace deck
