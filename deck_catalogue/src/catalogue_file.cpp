/*
 * Reads the catalogue file whole and turns a failed read into a SlabError with the reader's text.
 */
#include "deck_catalogue/catalogue_file.h"

#include "slab_calc/slab_error.h"
#include "slab_os/file_read.h"

namespace deck {

std::string ReadCatalogueFile(const std::string& name) {
  std::string bytes;
  if (const auto error = slab::os::ReadRegularFile(name, bytes)) throw slab::SlabError(error->text);
  return bytes;
}

}  // namespace deck
