#include "deck_catalogue/catalogue_file.h"

#include <filesystem>

#include "deck_catalogue/regular_file.h"
#include "slab_calc/slab_error.h"

namespace deck {
namespace {

std::string AbsolutePath(const std::string& name) {
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::absolute(name, ec);
  return ec ? name : path.string();
}

[[noreturn]] void ThrowCannotOpen(const std::string& name, std::string_view reason) {
  throw slab::SlabError("Cannot open file \"" + AbsolutePath(name) + "\". " + CleanSystemReason(reason));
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
