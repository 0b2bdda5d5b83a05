#pragma once
#include <optional>
#include <string>

namespace slab::cli {

// The catalogue file a command reads: the one --catalogue names; without it
// the first that is there of the working folder's SECTION.TXT, the one in
// the user's own folder and the sample installed with the program.
struct CatalogueChoice {
  std::string file;
  // For standard error before the file is read, ending in a line break: which
  // file is read when it is not the working folder's, or where the command
  // looked when none is there (then `file` is the working folder's, whose
  // load fails as it always has). Empty otherwise.
  std::string note;
};

CatalogueChoice ChooseCatalogue(const std::optional<std::string>& named);

// The help of a --catalogue option, `what` saying what the file is for.
std::string CatalogueOptionHelp(const std::string& what);

// The order of the places tried, for the program's help.
std::string CatalogueOrderHelp();

}  // namespace slab::cli
