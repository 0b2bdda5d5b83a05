#pragma once

namespace slab::web {

// Creates the window's forty controls in the page, at the layout table's
// rectangles, with their object names as ids, their texts, pictures and tab
// order; the window is shown later (ShowPage).
void BuildWindow();

}  // namespace slab::web
