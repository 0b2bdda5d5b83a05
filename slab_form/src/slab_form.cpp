#include "slab_form/slab_form.h"

#include <new>
#include <optional>
#include <utility>

#include "screen_buffer.h"
#include "slab_calc/calculate_slab.h"
#include "slab_calc/slab_error.h"
#include "slab_form/form_layout.h"
#include "slab_form/handler_failure.h"

namespace slabform {

SlabForm::SlabForm(FormView& view, deck::DeckCatalogue& catalogue, slab::DecimalSeparator separator,
                   std::string catalogue_file)
    : view_(view),
      catalogue_(catalogue),
      separator_(std::move(separator)),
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
    slab::CalculateSlab(ReadBoxTexts(view_), screen_->ReportArea(), separator_);
  });
}

void SlabForm::LoadCatalogue() {
  Run([this] { catalogue_.LoadSections(*screen_, separator_, catalogue_file_); });
}

void SlabForm::ApplyPickedModel() {
  Run([this] { catalogue_.ApplySection(*screen_, separator_); });
}

void SlabForm::OpenMakerPage() {
  Run([this] { view_.OpenMakerPage(); });
}

void SlabForm::RegionalSettingsChanged(slab::DecimalSeparator separator) { separator_ = std::move(separator); }

void SlabForm::Run(const std::function<void()>& handler) {
  std::optional<std::string> message = HandlerFailure(handler);
  // The box shows over the report as far as the handler wrote it.
  try {
    screen_->Flush();
  } catch (const std::bad_alloc&) {
    if (!message) message = "Out of memory";
  }
  if (message) view_.ShowErrorBox(kApplicationTitle, slab::ErrorBoxText(*message));
}

}  // namespace slabform
