#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "slab_calc/slab_input.h"

namespace slab::form {

// The screen as the window's behaviour (SlabForm) sees it. A toolkit window
// implements it over its controls; SlabForm decides everything else: what is
// read, written, loaded and calculated, in which order, and which error box
// appears. All texts are UTF-8. Calls come only from inside SlabForm's
// handlers, on the user-interface thread; none of them may throw, except
// std::bad_alloc.
class FormView {
 public:
  virtual ~FormView() = default;

  // --- The fourteen input boxes (Edit1 to Edit14, in slab::calc::Input order).
  // The text as the user typed it, of any length.
  virtual std::string BoxText(slab::calc::Input box) const = 0;
  virtual void SetBoxText(slab::calc::Input box, std::string_view text) = 0;

  // --- The deck-model list (ComboBox1), pick-only, items in the order added.
  // Empties the list; none is selected afterwards.
  virtual void ClearModelList() = 0;
  // Appends the names, in order, after the items already listed. A load
  // hands over all its names in one call.
  virtual void AddModels(const std::vector<std::string>& names) = 0;
  // Selects item `index`; an index outside the list (-1 included) leaves
  // none selected. A selection made here must not be reported back as the
  // user's pick (no call of SlabForm::ApplyPickedModel).
  virtual void SelectModel(int index) = 0;
  // The selected item, -1 when none is.
  virtual int SelectedModel() const = 0;

  // --- The report area (Memo1), which the user may also edit.
  // Removes all its text.
  virtual void ClearReportArea() = 0;
  // Appends `lines`, rows separated by '\n' and no break after the last: as
  // new rows after the existing text, or as the first rows of an empty area.
  // After a clear the area then holds exactly `lines`.
  virtual void AppendReportLines(std::string_view lines) = 0;
  // Puts the keyboard focus into the report area (or, before the window is
  // visible, makes it the control that gets the focus when it is activated).
  virtual void FocusReportArea() = 0;

  // --- The one error box: modal to the whole application, with `caption`,
  // the error (stop) icon, `text` and one OK button; returns when dismissed.
  virtual void ShowErrorBox(std::string_view caption, std::string_view text) = 0;

  // --- The banner: asks the desktop to open the maker's web page in the
  // user's browser; whatever the desktop answers, nothing else happens.
  virtual void OpenMakerPage() = 0;
};

// The fourteen box texts, in slab::calc::Input order.
inline slab::calc::BoxTexts ReadBoxTexts(const FormView& view) {
  slab::calc::BoxTexts texts;
  for (std::size_t i = 0; i < slab::calc::kInputCount; ++i) texts[i] = view.BoxText(static_cast<slab::calc::Input>(i));
  return texts;
}

}  // namespace slab::form
