#include "ui/information_options.h"

#include <ostream>
#include <string_view>

#include "slab_calc/arithmetic.h"
#include "slab_sheet/program_identity.h"

namespace slab::ui {
namespace {

constexpr std::string_view kHelp =
    "Usage: comb_slab [--sample-catalogue=FILE] [Qt options]\n"
    "The window of the composite slab calculator (压型钢板组合楼板计算): the deck profile, the slab, its loads "
    "and materials in fourteen boxes, or a deck model picked from the catalogue, and 计算 writes the "
    "calculation report in Chinese. The report area's context menu saves and prints the calculation sheet "
    "(计算书) and saves and opens the inputs.\n"
    "\n"
    "comb_slab reads the deck catalogue SECTION.TXT from the folder it is started in.\n"
    "\n"
    "Options:\n"
    "  --sample-catalogue=FILE  work in your own folder instead, $XDG_DATA_HOME/comb_slab (by default\n"
    "                           ~/.local/share/comb_slab), giving it a copy of FILE when it holds no\n"
    "                           SECTION.TXT; comb_slab-start, which the desktop menu runs, starts the\n"
    "                           window so with the installed sample\n"
    "  -h, --help               print this help and exit\n"
    "  --version                print the version and exit\n"
    "\n"
    "slabcalc makes the same calculation, the sheet and more from the command line.\n";

}  // namespace

std::optional<int> AnswerInformationOptions(int argc, char** argv, std::ostream& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      out << kHelp;
      return out.flush() ? 0 : 1;
    }
    if (argument == "--version") {
      out << "comb_slab " << slab::sheet::ProgramVersion() << " (commit " SLAB_SOURCE_COMMIT ")\n"
          << slab::calc::ExtendedArithmetic() << '\n';
      return out.flush() ? 0 : 1;
    }
  }
  return std::nullopt;
}

}  // namespace slab::ui
