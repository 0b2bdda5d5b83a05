/*
 * Turns the shared form layout into one fixed table of native controls and finds places in it by
 * role, input or object name. The table is made on first use. A place in it also gives the
 * control's identifier, so the order in MakeControls decides both. WindowRect converts a position
 * within nested frames to one in the window.
 */
#include "win32/control_table.h"

#include <stdexcept>
#include <vector>

#include "slab_calc/input_labels.h"

namespace slab::win32 {
namespace {

namespace layout = slab::form;

// Object names are ASCII.
std::wstring Wide(std::string_view name) { return {name.begin(), name.end()}; }

// The input keeps its default value here, so it means nothing for these roles.
ControlSpec Single(ControlRole role) {
  const layout::ControlLayout& c = layout::LayoutOf(role);
  return {role, {}, Wide(c.object_name), c.parent, c.rect, std::string(c.text), c.bevels};
}

std::array<ControlSpec, kControlCount> MakeControls() {
  std::vector<ControlSpec> c;
  c.push_back(Single(ControlRole::ReportArea));
  c.push_back(Single(ControlRole::CalculateButton));
  for (const layout::InputBoxLayout& box : layout::kInputBoxes) {
    c.push_back({ControlRole::InputBox, box.input, Wide(layout::InputBoxName(box.input)), box.group, box.edit,
                 slab::calc::kDesignTimeTexts[slab::calc::Index(box.input)]});
  }
  c.push_back(Single(ControlRole::ModelList));
  c.push_back(Single(ControlRole::LoadButton));
  for (const layout::InputBoxLayout& box : layout::kInputBoxes) {
    c.push_back({ControlRole::InputLabel, box.input, Wide(layout::InputLabelName(box.input)), box.group, box.label,
                 slab::calc::LabelText(box.input)});
  }
  for (const ControlRole role : {ControlRole::ModelLabel, ControlRole::SectionPicture, ControlRole::BannerPicture,
                                 ControlRole::SectionGroup, ControlRole::LoadGroup, ControlRole::CatalogueGroup,
                                 ControlRole::SectionPanel, ControlRole::BannerPanel}) {
    c.push_back(Single(role));
  }
  // Checked before the move below, which would write past the array if there were more. The sum is
  // 4 single controls, 8 labels, pictures and frames, and two for each of 14 boxes: 4 + 8 + 28 =
  // 40.
  if (c.size() != kControlCount) throw std::logic_error("the window's layout has another number of controls");
  std::array<ControlSpec, kControlCount> controls;
  std::move(c.begin(), c.end(), controls.begin());
  return controls;
}

template <class Matches>
std::optional<std::size_t> FindControl(Matches matches) {
  for (std::size_t i = 0; i < kControlCount; ++i) {
    if (matches(Controls()[i])) return i;
  }
  return std::nullopt;
}

std::size_t Found(std::optional<std::size_t> index) {
  if (!index) throw std::logic_error("no such control in the window's layout");
  return *index;
}

}  // namespace

const std::array<ControlSpec, kControlCount>& Controls() {
  // If MakeControls throws, the table stays unmade and the next call tries again.
  static const std::array<ControlSpec, kControlCount> controls = MakeControls();
  return controls;
}

// Gives the first match, so for the input boxes, which share one role, use BoxIndex.
std::size_t ControlIndex(ControlRole role) {
  return Found(FindControl([role](const ControlSpec& c) { return c.role == role; }));
}

std::size_t BoxIndex(slab::calc::Input input) {
  // A box and its label carry the same input, so the role is tested too.
  return Found(
      FindControl([input](const ControlSpec& c) { return c.role == ControlRole::InputBox && c.input == input; }));
}

std::optional<std::size_t> ControlIndex(std::wstring_view name) {
  return FindControl([name](const ControlSpec& c) { return c.name == name; });
}

// The report area is 100, Calculate 101 and the first box 102. An unknown name throws here, while
// ControlIndex returns none.
int ControlId(std::wstring_view name) { return kFirstControlId + static_cast<int>(Found(ControlIndex(name))); }

slab::form::Rect WindowRect(const ControlSpec& spec) {
  slab::form::Rect r = spec.rect;
  // Adds the offsets of the frames from the inside out: left 10 in a group at 20 in a panel at 5
  // gives 35.
  for (std::optional<ControlRole> frame = spec.frame; frame;) {
    const layout::ControlLayout& f = layout::LayoutOf(*frame);
    r.left += f.rect.left;
    r.top += f.rect.top;
    frame = f.parent;
  }
  return r;
}

}  // namespace slab::win32
