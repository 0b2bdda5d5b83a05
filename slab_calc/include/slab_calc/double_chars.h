#pragma once
#include <charconv>

namespace slab::calc {

// A double written as std::to_chars writes it with a format and a precision,
// that is as the "C" locale's printf writes %.*e, %.*f and %.*g: the exact
// binary value correctly rounded, ties to even. The C++ library of the
// WebAssembly build has no floating-point to_chars; there the C library's
// printf, which converts exactly and always writes ".", gives the text.
std::to_chars_result DoubleToChars(char* first, char* last, double value, std::chars_format format, int precision);

// The printf path itself, built everywhere so that tests compare the two.
std::to_chars_result DoubleToCharsByPrintf(char* first, char* last, double value, std::chars_format format,
                                           int precision);

}  // namespace slab::calc
