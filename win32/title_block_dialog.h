#pragma once
#include <windows.h>

#include <optional>

#include "slab_design/title_block.h"

namespace slab::win32 {

// The small modal dialog of the sheet's title block (the resource
// SLAB_TITLE_BLOCK_DIALOG): one box per field of kTitleFields under its
// label, filled from `last`; OK gives what the boxes hold, Cancel nothing.
// Throws slab::calc::SlabError when the dialog cannot be shown.
std::optional<slab::design::TitleBlock> EditTitleBlock(HWND owner, const slab::design::TitleBlock& last);

}  // namespace slab::win32
