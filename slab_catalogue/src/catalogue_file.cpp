#include "slab_catalogue/catalogue_file.h"

#include "slab_calc/slab_error.h"
#include "slab_os/file_read.h"

namespace slab::catalogue {

std::string ReadCatalogueFile(const std::string& name) {
  std::string bytes;
  if (const auto error = slab::os::ReadRegularFile(name, bytes)) throw slab::calc::SlabError(error->text);
  return bytes;
}

}  // namespace slab::catalogue
