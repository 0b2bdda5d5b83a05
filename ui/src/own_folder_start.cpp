#include "ui/own_folder_start.h"

#include "slab_calc/slab_error.h"
#include "slab_os/own_folder.h"
#include "slab_os/program_text.h"
#include "ui/application_texts.h"
#include "ui/error_display.h"

namespace slab::ui {

bool EnterOwnFolderIfAsked(int argc, char** argv) {
  const auto sample = slab::os::SampleCatalogueOption(slab::os::ProgramArguments(argc, argv));
  if (!sample) return true;
  const auto failure = slab::os::EnterOwnFolder(*sample);
  if (failure) ShowError(ApplicationTitle(), Utf8(slab::calc::ErrorBoxText(*failure)));
  return !failure;
}

}  // namespace slab::ui
