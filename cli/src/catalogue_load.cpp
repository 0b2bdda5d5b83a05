/*
 * Turns a SlabError thrown by the load into a returned message; an exception of another type
 * passes through to the caller.
 */
#include "catalogue_load.h"

#include "slab_calc/slab_error.h"

namespace slabcli {

std::optional<std::string> LoadCatalogue(FreshCatalogue& fresh, const std::string& file,
                                         const slab::DecimalSeparator& separator) {
  try {
    fresh.catalogue.LoadSections(fresh.view, separator, file);
  } catch (const slab::SlabError& e) {
    return e.message();
  }
  return std::nullopt;
}

}  // namespace slabcli
