#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "slab_catalogue/catalogue_file.h"
#include "slab_catalogue/deck_catalogue.h"
#include "slab_calc/decimal_separator.h"
#include "slab_calc/load_factors.h"
#include "slab_form/form_view.h"
#include "slab_form/preferences.h"

namespace slab::form {

class ScreenBuffer;

// Everything the window does that is not drawing. A toolkit window creates
// one SlabForm over its FormView and calls the handler below for each event;
// each handler runs to completion. No handler throws: an error ends the
// handler where it happens, the report area is brought up to date with the
// lines written so far, and then one error box shows the message (with "."
// appended after a final character above "."). Nothing is undone.
//
// Start-up, in this order: the toolkit reads the regional decimal symbol and
// creates the window with its design-time texts and an empty list, then
// calls Created(); when the window is about to be shown for the first time
// it calls AboutToShow(). So the catalogue is loaded twice, the first model
// applied, and the report area has the focus.
class SlabForm {
 public:
  // The catalogue and the preferences belong to the application and outlive
  // the form; the load factors start as remembered there. `catalogue_file`
  // is looked up in the working directory when relative.
  SlabForm(FormView& view, slab::catalogue::DeckCatalogue& catalogue, slab::calc::DecimalSeparator separator,
           Preferences& preferences, std::string catalogue_file = slab::catalogue::kCatalogueFileName);
  ~SlabForm();
  SlabForm(const SlabForm&) = delete;
  SlabForm& operator=(const SlabForm&) = delete;

  // The window has been created: focus to the report area, then Load.
  void Created();
  // The window is about to become visible: Load again.
  void AboutToShow();

  // The Calculate button: the report of the fourteen box texts, with the
  // load factors chosen.
  void Calculate();
  // The Load button: reads the catalogue, lists its models, selects and
  // applies the first; the report area ends empty after a complete load.
  void LoadCatalogue();
  // The user picked a model: its six numbers go into their boxes.
  void ApplyPickedModel();
  // The banner was clicked.
  void OpenMakerPage();

  // The regional settings changed: the symbol for every later reading and
  // writing of numbers.
  void RegionalSettingsChanged(slab::calc::DecimalSeparator separator);
  const slab::calc::DecimalSeparator& separator() const { return separator_; }

  // The load factors of the report area's menu: used from the next
  // calculation on (the report shown stays as it is) and remembered for the
  // next run.
  void ChooseLoadFactors(slab::calc::LoadFactors factors);
  slab::calc::LoadFactors load_factors() const { return factors_; }

 private:
  void Run(const std::function<void()>& handler);
  // Ends a handler: the report area brought up to date, then the error box
  // when there is a message.
  void Finish(std::optional<std::string> message);
  // A load's outcome on the screen; the message when it stopped.
  std::optional<std::string> ShowLoad(const slab::catalogue::CatalogueLoad& load);
  // The selected model's six numbers into their boxes.
  void ApplySelectedModel();

  FormView& view_;
  slab::catalogue::DeckCatalogue& catalogue_;
  slab::calc::DecimalSeparator separator_;
  Preferences& preferences_;
  slab::calc::LoadFactors factors_;
  std::string catalogue_file_;
  std::unique_ptr<ScreenBuffer> screen_;
};

}  // namespace slab::form
