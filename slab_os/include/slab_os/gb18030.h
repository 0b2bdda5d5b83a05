#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace slab::os {

// GB18030 bytes in UTF-8. A sequence that is invalid or cut off by the end
// shows as U+FFFD and reading goes on after its first byte. Empty when the
// system has no GB18030 converter.
std::optional<std::string> Utf8FromGb18030(std::string_view bytes);

inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

}  // namespace slab::os
