#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "slab_calc/load_factors.h"

namespace slab::calc {

// The fourteen input boxes, in the order of their boxes Edit1 to Edit14.
enum class Input : std::size_t { B1, B2, B3, hs, hc, TK, L, SDL, CONS, LIVE, fa, fc, Ec, Is };
inline constexpr std::size_t kInputCount = 14;

using BoxTexts = std::array<std::string, kInputCount>;

// The symbols the report and the command line use for the inputs.
inline constexpr std::array<std::string_view, kInputCount> kInputSymbols = {
    "B1", "B2", "B3", "hs", "hc", "TK", "L", "SDL", "CONS", "LIVE", "fa", "fc", "Ec", "Is"};

// What the boxes hold before anything is loaded or typed.
inline const BoxTexts kDesignTimeTexts = {"56", "15", "58", "75", "80", "1.2", "2.4",
                                          "1.5", "1.5", "2.5", "215", "11.9", "28000", "0"};

constexpr std::size_t Index(Input i) { return static_cast<std::size_t>(i); }

// The converted inputs (mm, m, kN/m2, MPa). Is is held only as the
// section's IX = Is * 10000, formed before it is rounded to double.
struct SlabInput {
  double B1 = 0, B2 = 0, B3 = 0, hs = 0, hc = 0, TK = 0, L = 0;
  double SDL = 0, CONS = 0, LIVE = 0, fa = 0, fc = 0, Ec = 0;
  // Not typed in a box but chosen beside them; both stages use it.
  LoadFactors factors = kDefaultLoadFactors;
};

}  // namespace slab::calc
