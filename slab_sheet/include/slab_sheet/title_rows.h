#pragma once
#include <string>
#include <vector>

#include "slab_sheet/sheet.h"

namespace slab::sheet {

// What a field left empty prints: a line to sign or write on by hand.
inline constexpr const char* kSignLine = "__________";

// One label of the first page's title block and its value, the sign line
// for an empty one.
struct TitleCell {
  std::string label;
  std::string value;
};

// A row of the title block: one cell across the width, or two side by side.
using TitleRow = std::vector<TitleCell>;

// The project, the member, the deck and the load factors, then who
// calculated (on the sheet's date), checked and approved it.
std::vector<TitleRow> TitleRows(const Sheet& s);

// "工程名称：…　楼板编号/部位：…", beside the page number in every footer.
std::string FooterTitle(const Sheet& s);

}  // namespace slab::sheet
