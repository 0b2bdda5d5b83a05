/*
 * Decides which catalogue file a command reads and words the note that goes with the choice. A
 * file named by the user wins at once; otherwise the candidates are tried in order and the first
 * that exists is taken. Nothing is printed here: the caller gets the note beside the file and
 * writes it out itself. The help texts describe the same order in words, so a change to the search
 * has to be made in them too.
 */
#include "cli/catalogue_choice.h"

#include <algorithm>
#include <vector>

#include "cli/visible_text.h"
#include "slab_os/catalogue_places.h"

namespace slab::cli {
namespace {

using slab::os::CatalogueCandidate;
using slab::os::CataloguePlace;

std::string Quoted(const std::string& file) { return "\"" + VisibleText(file) + "\""; }

// Called for a file outside the working folder; a choice from the working folder has an empty
// note. The flag keeps the text honest: the user's own folder is mentioned as searched only when
// it was among the candidates.
std::string Note(const CatalogueCandidate& chosen, bool own_folder_searched) {
  if (chosen.place == CataloguePlace::OwnFolder) {
    return "slabcalc: no SECTION.TXT in the working folder; reading the one in your own folder, " +
           Quoted(chosen.file) + "\n";
  }
  return std::string("slabcalc: no SECTION.TXT in the working folder") +
         (own_folder_searched ? " nor in your own folder" : "") + "; reading the installed sample " +
         Quoted(chosen.file) + "\n";
}

std::string NoneThere(const std::vector<CatalogueCandidate>& candidates) {
  std::string note = "slabcalc: no catalogue found; looked for";
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    // Joins the places as a sentence: two read "A and B", three read "A, B and C".
    note += i == 0 ? " " : i + 1 == candidates.size() ? " and " : ", ";
    note += candidates[i].place == CataloguePlace::WorkingFolder ? "SECTION.TXT in the working folder"
                                                                 : Quoted(candidates[i].file);
  }
  return note + "; name one with --catalogue=FILE\n";
}

}  // namespace

CatalogueChoice ChooseCatalogue(const std::optional<std::string>& named) {
  // Existence is not checked for a named file, so a wrong name comes to light when the caller
  // loads it, and no other file is read in its place.
  if (named) return {*named, ""};
  const std::vector<CatalogueCandidate> candidates = slab::os::CatalogueCandidates(SLAB_SAMPLE_FROM_PROGRAM);
  // Without a user's folder (no home to find) the sample follows the working folder at once.
  const bool own_folder_searched = std::any_of(candidates.begin(), candidates.end(), [](const CatalogueCandidate& c) {
    return c.place == CataloguePlace::OwnFolder;
  });
  // The order of the list is the order of precedence, so the loop must stop at the first hit.
  for (const CatalogueCandidate& candidate : candidates) {
    if (!slab::os::NameExists(candidate.file)) continue;
    return {candidate.file,
            candidate.place == CataloguePlace::WorkingFolder ? "" : Note(candidate, own_folder_searched)};
  }
  // Even with nothing found a file name is returned, so the caller's load runs and reports its own
  // error after this note. front() needs at least one candidate.
  return {candidates.front().file, NoneThere(candidates)};
}

std::string CatalogueOptionHelp(const std::string& what) {
  return what +
         " (without it: SECTION.TXT of the working folder, else of your own folder, else the installed "
         "sample; see slabcalc --help)";
}

std::string CatalogueOrderHelp() {
#ifdef _WIN32
  return "The catalogue: a command that reads the deck catalogue and is given no --catalogue reads SECTION.TXT of "
         "the working folder; when there is none there, the sample SECTION.TXT beside slabcalc.exe, and it says so "
         "on standard error.";
#else
  const std::string own = "$XDG_DATA_HOME/comb_slab, by default ~/.local/share/comb_slab";
  // The same macro is handed to CatalogueCandidates, which keeps the path shown in the help in
  // step with the one searched.
  const std::string sample = std::string(SLAB_SAMPLE_FROM_PROGRAM) +
                             "/SECTION.TXT from the folder of slabcalc, /usr/share/comb_slab/SECTION.TXT in the "
                             "Debian package";
  return "The catalogue: a command that reads the deck catalogue and is given no --catalogue reads SECTION.TXT of "
         "the working folder; when there is none there, the one in your own folder (" +
         own +
         "), which starting comb_slab from the desktop menu fills with a copy of the sample, and else the sample "
         "installed with the program (" +
         sample + "). It says on standard error which file it reads when that is not the working folder's.";
#endif
}

}  // namespace slab::cli
