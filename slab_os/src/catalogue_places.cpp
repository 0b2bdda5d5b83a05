/*
 * Lists where a catalogue may lie, the working folder first, then the user's own folder and the
 * sample located from the program's file. A place the system helpers cannot name is left out.
 * Candidates are not checked for existence; NameExists tests a name separately.
 */
#include "slab_os/catalogue_places.h"

#include <filesystem>
#include <system_error>

#include "catalogue_places_system.h"
#include "slab_os/file_names.h"

namespace slab::os {
namespace {

constexpr std::string_view kCatalogueName = "SECTION.TXT";

std::string InFolder(const std::filesystem::path& folder) {
  // Normalised as text alone, without touching the disk: /usr/bin/../share becomes /usr/share.
  return NameFromPath((folder / PathFromName(std::string(kCatalogueName))).lexically_normal());
}

}  // namespace

std::vector<CatalogueCandidate> CatalogueCandidates(std::string_view sample_from_program) {
  std::vector<CatalogueCandidate> candidates{{CataloguePlace::WorkingFolder, std::string(kCatalogueName)}};
  if (const auto folder = OwnCatalogueFolder()) {
    candidates.push_back({CataloguePlace::OwnFolder, InFolder(PathFromName(*folder))});
  }
  if (const auto program = RunningProgramFile()) {
    const std::filesystem::path sample_folder =
        PathFromName(*program).parent_path() / PathFromName(std::string(sample_from_program));
    candidates.push_back({CataloguePlace::InstalledSample, InFolder(sample_folder)});
  }
  return candidates;
}

bool NameExists(const std::string& file) {
  std::error_code error;
  // A link leading nowhere counts, and so does a name whose status cannot be read.
  return std::filesystem::symlink_status(PathFromName(file), error).type() != std::filesystem::file_type::not_found;
}

}  // namespace slab::os
