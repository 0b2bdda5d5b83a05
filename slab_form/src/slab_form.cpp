#include "slab_form/slab_form.h"

#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "slab_catalogue/deck_model.h"
#include "slab_catalogue/display_name.h"
#include "screen_buffer.h"
#include "slab_calc/calculate_slab.h"
#include "slab_calc/slab_error.h"
#include "slab_form/form_layout.h"
#include "slab_form/handler_failure.h"

namespace slab::form {

SlabForm::SlabForm(FormView& view, slab::catalogue::DeckCatalogue& catalogue, slab::calc::DecimalSeparator separator,
                   Preferences& preferences, std::string catalogue_file)
    : view_(view),
      catalogue_(catalogue),
      separator_(std::move(separator)),
      preferences_(preferences),
      factors_(RememberedLoadFactors(preferences)),
      catalogue_file_(std::move(catalogue_file)),
      screen_(std::make_unique<ScreenBuffer>(view)) {}

SlabForm::~SlabForm() = default;

void SlabForm::Created() {
  view_.FocusReportArea();
  LoadCatalogue();
}

void SlabForm::AboutToShow() { LoadCatalogue(); }

void SlabForm::Calculate() {
  Run([this] {
    slab::calc::CalculateSlab(ReadBoxTexts(view_), screen_->ReportArea(), separator_, factors_);
  });
}

void SlabForm::LoadCatalogue() {
  std::optional<std::string> stopped;
  const std::optional<std::string> failure =
      HandlerFailure([this, &stopped] { stopped = ShowLoad(catalogue_.LoadSections(catalogue_file_, separator_)); });
  Finish(failure ? failure : stopped);
}

void SlabForm::ApplyPickedModel() {
  Run([this] { ApplySelectedModel(); });
}

// A load that stops leaves its names after the report's text and touches
// neither the list nor the boxes. A complete one clears the report, lists
// records 1 onwards, selects the first entry and applies the selection.
std::optional<std::string> SlabForm::ShowLoad(const slab::catalogue::CatalogueLoad& load) {
  slab::calc::Report& report = screen_->ReportArea();
  if (!load.complete()) {
    for (const std::string& name : load.names_read) report.AddReportLine(name);
    return load.error;
  }
  report.ClearReport();
  view_.ClearModelList();
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(catalogue_.ListedCount()));
  for (int e = 0; e < catalogue_.ListedCount(); ++e) {
    names.push_back(slab::catalogue::DisplayName(catalogue_.ModelName(static_cast<std::size_t>(e) + 1)));
  }
  if (!names.empty()) view_.AddModels(names);
  view_.SelectModel(0);
  ApplySelectedModel();
  return std::nullopt;
}

// A list left from before a failed load that shrank the records may offer an
// entry past them: picking it changes nothing.
void SlabForm::ApplySelectedModel() {
  const std::optional<slab::catalogue::DeckTexts> texts =
      slab::catalogue::ModelBoxTexts(catalogue_, view_.SelectedModel(), separator_);
  if (!texts) return;
  for (std::size_t f = 0; f < slab::catalogue::kDeckFields.size(); ++f)
    view_.SetBoxText(slab::catalogue::kDeckFields[f].box, (*texts)[f]);
}

void SlabForm::OpenMakerPage() {
  Run([this] { view_.OpenMakerPage(); });
}

void SlabForm::RegionalSettingsChanged(slab::calc::DecimalSeparator separator) { separator_ = std::move(separator); }

void SlabForm::ChooseLoadFactors(slab::calc::LoadFactors factors) {
  factors_ = factors;
  // Only running out of memory can stop the store; the choice holds anyway.
  Run([this] { RememberLoadFactors(preferences_, factors_); });
}

void SlabForm::Run(const std::function<void()>& handler) { Finish(HandlerFailure(handler)); }

void SlabForm::Finish(std::optional<std::string> message) {
  // The box shows over the report as far as the handler wrote it.
  try {
    screen_->Flush();
  } catch (const std::bad_alloc&) {
    if (!message) message = "Out of memory";
  }
  if (message) view_.ShowErrorBox(kApplicationTitle, slab::calc::ErrorBoxText(*message));
}

}  // namespace slab::form
