#pragma once
#include <string_view>

#include "slab_calc/report.h"
#include "slab_calc/slab_input.h"

namespace deck {

// The window's controls that the catalogue writes: the report area, the
// model list and the input boxes. The window plugs its widgets in; tests and
// the command line use MemoryCatalogueView.
class CatalogueView {
 public:
  virtual ~CatalogueView() = default;

  // Lines appended here are UTF-8 text, as every report line is.
  virtual slab::Report& ReportArea() = 0;

  virtual void ClearModelList() = 0;
  // The name's bytes as the file holds them; the view shows DisplayName.
  virtual void AddModel(std::string_view name_bytes) = 0;
  // Selects list entry `index`; an index outside the list (-1 included)
  // leaves none selected. Selecting by program never raises the change event.
  virtual void SelectModel(int index) = 0;
  // -1 when no entry is selected.
  virtual int SelectedModel() const = 0;

  virtual void SetBoxText(slab::Input box, std::string_view text) = 0;
};

}  // namespace deck
