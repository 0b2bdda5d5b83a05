#pragma once
#include <string>
#include <string_view>

#include "slab_calc/slab_input.h"
#include "slab_design/batch_row.h"

namespace slab::sheet {

// The fourteen box texts exactly as typed and the applied model's name
// (empty when none), as one row of a batch schedule.
struct SavedInputs {
  slab::calc::BoxTexts texts;
  std::string model;
  slab::calc::LoadFactors factors = slab::calc::kDefaultLoadFactors;
  slab::design::TitleBlock title;
  bool operator==(const SavedInputs&) const = default;
};

// The CSV: the header "id,model,B1,...,Is" and one row whose id is `id`,
// a file of slab inputs that `slabcalc batch` reads as the window does. Texts
// with blanks at either end are quoted and an empty box is written "", so
// they come back as typed.
std::string SavedInputsCsv(const SavedInputs& inputs, std::string_view id);

// Reads such a file's text, or any file of slab inputs with one row, as
// `slabcalc batch` reads it: a missing column or a blank cell gives nothing.
// Throws slab::calc::SlabError naming `file` for text that is not well-formed CSV,
// a header that the batch refuses, or a row count other than one.
slab::design::BatchRow ReadSavedInputs(std::string_view csv_text, const std::string& file);

// Writes the file through a temporary file and a rename; the id is the
// file's name without its extension.
void SaveInputs(const std::string& path, const SavedInputs& inputs);
// Reads a file written by SaveInputs (or any one-row schedule).
slab::design::BatchRow OpenInputs(const std::string& path);

}  // namespace slab::sheet
