#include "deck_catalogue/catalogue_file.h"

#include "catalogue_file_error.h"
#include "deck_catalogue/file_name_path.h"
#include "slab_calc/slab_error.h"

namespace deck {

void ThrowCannotOpen(const std::string& name, std::string_view reason) {
  throw slab::SlabError("Cannot open file \"" + AbsoluteName(name) + "\". " + CleanSystemReason(reason));
}

std::string CleanSystemReason(std::string_view reason) {
  while (!reason.empty() &&
         (static_cast<unsigned char>(reason.back()) <= ' ' || reason.back() == '.' || reason.back() == 0x7F)) {
    reason.remove_suffix(1);
  }
  return std::string(reason);
}

}  // namespace deck
