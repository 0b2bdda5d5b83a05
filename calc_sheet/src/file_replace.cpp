#include "calc_sheet/file_replace.h"

#include "deck_catalogue/replace_file.h"
#include "slab_calc/slab_error.h"

namespace sheet {

void ReplaceFile(const std::string& path, std::string_view bytes) {
  if (const auto reason = deck::ReplaceFile(path, bytes)) {
    throw slab::SlabError("Cannot write file \"" + path + "\". " + *reason);
  }
}

}  // namespace sheet
