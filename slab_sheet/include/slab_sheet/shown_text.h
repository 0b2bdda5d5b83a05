#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace slab::sheet {

// How many characters of a typed text a sheet shows: a name of this length
// fills a few lines of its cell; a longer one would run down the page.
inline constexpr std::size_t kShownCharacters = 200;
inline constexpr std::size_t kWholeText = std::string_view::npos;

// A text as a sheet can show it, in well-formed UTF-8 that is also valid XML:
// every byte that is no UTF-8 character (an overlong form, an encoded
// surrogate, a sequence cut short, a byte above F4), every noncharacter
// (U+FFFE, U+FFFF, U+FDD0 to U+FDEF, the last two of each plane) and every
// control but tab and line feed becomes U+FFFD. A text longer than `limit`
// characters keeps its first `limit` and says how long it was: "…（共 n 字）".
std::string ShownText(std::string_view text, std::size_t limit = kShownCharacters);

// True when a typed text could turn the direction of what follows it: it
// holds a directional formatting character (U+202E and its kin) or a
// right-to-left letter.
bool NeedsIsolation(std::string_view text);

// The text between U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL
// ISOLATE when it needs isolation, else as it is: whatever direction it
// sets ends with it.
std::string Isolated(std::string_view text);

}  // namespace slab::sheet
