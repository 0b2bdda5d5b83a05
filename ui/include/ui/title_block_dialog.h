#pragma once
#include <QWidget>
#include <optional>

#include "slab_design/title_block.h"

namespace slab::ui {

// The small modal dialog of the sheet's title block: one line box per field
// of kTitleFields under its label (the box named by the field's key), filled
// from `last`; OK gives what the boxes hold, Cancel nothing.
std::optional<slab::design::TitleBlock> EditTitleBlock(QWidget* parent, const slab::design::TitleBlock& last);

}  // namespace slab::ui
