#pragma once
#include <string>
#include <string_view>

namespace slab::catalogue {

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// A model name as the user reads it, in UTF-8. The catalogue keeps the
// file's bytes; a name in UTF-8 (this system's encoding) is shown as it is,
// any other is taken as GB18030, the encoding Chinese Windows tools save in,
// so a catalogue brought from Windows shows its names. A byte that is not
// GB18030 either shows as U+FFFD.
std::string DisplayName(std::string_view bytes);

}  // namespace slab::catalogue
