#pragma once
#include <string>
#include <string_view>

namespace slab::calc {

// `text` with the letters A to Z made small and every other byte kept, so a
// UTF-8 text stays valid and no locale decides what a letter is. Column
// names and file extensions are matched through it.
inline std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace slab::calc
