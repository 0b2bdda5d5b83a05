#pragma once

namespace slab::ui {

// Started by the desktop menu's launcher (--sample-catalogue=FILE), the
// window works in the user's own folder, made and given a copy of the sample
// here. False when that failed, after the error box has said why and what to
// do; true when the program was started otherwise or the folder is ready.
bool EnterOwnFolderIfAsked(int argc, char** argv);

}  // namespace slab::ui
