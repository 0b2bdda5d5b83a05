#pragma once
#include <iosfwd>
#include <optional>

namespace slab::ui {

// comb_slab --help and --version are answered before the toolkit starts, so
// they work without a display (and the manual page is made from them when
// the program is built). The exit status when the command line asks for
// either, the answer written to `out`; nothing otherwise.
std::optional<int> AnswerInformationOptions(int argc, char** argv, std::ostream& out);

}  // namespace slab::ui
