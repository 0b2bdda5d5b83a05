/*
 * Reports a file that cannot be opened, with its absolute path and the system's reason trimmed of
 * its ending.
 */
#include "deck_catalogue/catalogue_file.h"

#include <filesystem>
#include <system_error>

#include "deck_catalogue/catalogue_file_error.h"
#include "deck_catalogue/file_name_path.h"
#include "slab_calc/slab_error.h"

namespace deck {
namespace {

std::string AbsolutePath(const std::string& name) {
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::absolute(PathFromName(name), ec);
  // If the absolute path cannot be formed, the name as given still serves the message.
  return ec ? name : NameFromPath(path);
}

}  // namespace

void ThrowCannotOpen(const std::string& name, std::string_view reason) {
  throw slab::SlabError("Cannot open file \"" + AbsolutePath(name) + "\". " + CleanSystemReason(reason));
}

std::string CleanSystemReason(std::string_view reason) {
  while (!reason.empty() &&
         (static_cast<unsigned char>(reason.back()) <= ' ' || reason.back() == '.' || reason.back() == 0x7F)) {
    reason.remove_suffix(1);
  }
  return std::string(reason);
}

}  // namespace deck
