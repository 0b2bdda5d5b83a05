#pragma once
// Emscripten 3.1.6 ships libc++ 13, which has no std::bit_cast; its Clang has
// the builtin the later library implements it with. Given to every source of
// the WebAssembly build.
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From), "bit_cast needs types of one size");
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
