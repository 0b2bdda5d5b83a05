#pragma once
#include <string>

namespace slab::catalogue {

// One deck model: one line of the catalogue. The strings are the file's
// bytes; the numbers are in the units of their input boxes (mm, Is in cm4/m).
struct DeckModel {
  std::string Tag;    // column 0, kept but never used
  std::string Model;  // column 1, the name in the model list
  double TK = 0;      // column 2 -> Edit6
  double Is = 0;      // column 3 -> Edit14
  double hs = 0;      // column 4 -> Edit4
  double B1 = 0;      // column 5 -> Edit1
  double B2 = 0;      // column 6 -> Edit2
  double B3 = 0;      // column 7 -> Edit3
};

}  // namespace slab::catalogue
