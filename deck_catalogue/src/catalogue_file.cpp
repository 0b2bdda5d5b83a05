#include "deck_catalogue/catalogue_file.h"

#include "deck_catalogue/file_name_path.h"
#include "deck_catalogue/regular_file.h"
#include "slab_calc/slab_error.h"

namespace deck {
namespace {

[[noreturn]] void ThrowCannotOpen(const std::string& name, std::string_view reason) {
  throw slab::SlabError("Cannot open file \"" + AbsoluteName(name) + "\". " + CleanSystemReason(reason));
}

}  // namespace

std::string CleanSystemReason(std::string_view reason) {
  while (!reason.empty() &&
         (static_cast<unsigned char>(reason.back()) <= ' ' || reason.back() == '.' || reason.back() == 0x7F)) {
    reason.remove_suffix(1);
  }
  return std::string(reason);
}

std::string ReadCatalogueFile(const std::string& name) {
  std::string bytes;
  if (const auto error = ReadRegularFile(name, bytes)) ThrowCannotOpen(name, error->reason);
  return bytes;
}

}  // namespace deck
