/*
 * Hands the write to deck::WriteWholeFile and turns a returned reason into a slab::SlabError
 * naming the path.
 */
#include "calc_sheet/file_replace.h"

#include "deck_catalogue/replace_file.h"
#include "slab_calc/slab_error.h"

namespace sheet {

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  if (const auto reason = deck::WriteWholeFile(path, bytes)) {
    throw slab::SlabError("Cannot write file \"" + path + "\". " + *reason);
  }
}

}  // namespace sheet
