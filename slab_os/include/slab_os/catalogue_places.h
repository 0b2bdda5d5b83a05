#pragma once
// Where a command looks for the catalogue when none is named: the working
// folder first, then the user's own folder that the desktop menu's start
// gives a copy of the sample (Linux: $XDG_DATA_HOME/comb_slab, by default
// ~/.local/share/comb_slab; none on Windows), then the sample installed with
// the program. An installed program is so usable from any
// folder, while a catalogue in the working folder still wins.
#include <string>
#include <string_view>
#include <vector>

namespace slab::os {

enum class CataloguePlace { WorkingFolder, OwnFolder, InstalledSample };

struct CatalogueCandidate {
  CataloguePlace place;
  // The working folder's is the bare name, which a failed load expands to
  // the full path in its message.
  std::string file;
};

// The candidates in the order they are tried. `sample_from_program` is the
// sample's folder relative to the folder of the running program's file,
// fixed when the program is configured (as the desktop launcher knows it). A
// place the system cannot name (no home folder, no program file) is left out.
std::vector<CatalogueCandidate> CatalogueCandidates(std::string_view sample_from_program);

// Whether anything is there under that name, a link leading nowhere
// included: a catalogue that is there but cannot be read is reported, not
// passed over for the next place.
bool NameExists(const std::string& file);

}  // namespace slab::os
