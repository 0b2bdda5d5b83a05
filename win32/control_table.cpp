#include "win32/control_table.h"

#include <stdexcept>
#include <vector>

#include "slab_calc/input_labels.h"

namespace win32ui {
namespace {

using enum ControlKind;
namespace layout = slabform;

std::wstring Numbered(const wchar_t* kind, slab::Input input) {
  return kind + std::to_wstring(slab::Index(input) + 1);
}

std::wstring GroupOf(const layout::InputBoxLayout& box) { return box.group == 1 ? L"GroupBox1" : L"GroupBox2"; }

std::array<ControlSpec, kControlCount> MakeControls() {
  std::vector<ControlSpec> c;
  c.push_back({L"Memo1", ReportArea, L"", layout::kReportArea, ""});
  c.push_back({L"Button1", PushButton, L"", layout::kCalculateButton, std::string(layout::kCalculateText)});
  for (const layout::InputBoxLayout& box : layout::kInputBoxes) {
    c.push_back({Numbered(L"Edit", box.input), InputBox, GroupOf(box), box.edit,
                 slab::kDesignTimeTexts[slab::Index(box.input)]});
  }
  c.push_back({L"ComboBox1", ModelList, L"GroupBox3", layout::kModelList, ""});
  c.push_back({L"Button2", PushButton, L"GroupBox3", layout::kLoadButton, std::string(layout::kLoadText)});
  for (const layout::InputBoxLayout& box : layout::kInputBoxes) {
    c.push_back({Numbered(L"Label", box.input), InputLabel, GroupOf(box), box.label, slab::LabelText(box.input)});
  }
  c.push_back({L"Label16", Label, L"GroupBox3", layout::kModelLabel, std::string(layout::kModelLabelText)});
  c.push_back({L"Image1", Picture, L"Panel1", layout::kSectionPicture, ""});
  c.push_back({L"Image2", Picture, L"Panel2", layout::kBannerPicture, ""});
  c.push_back({L"GroupBox1", GroupBox, L"", layout::kSectionGroup, std::string(layout::kSectionGroupText)});
  c.push_back({L"GroupBox2", GroupBox, L"", layout::kLoadGroup, std::string(layout::kLoadGroupText)});
  c.push_back({L"GroupBox3", GroupBox, L"", layout::kCatalogueGroup, std::string(layout::kCatalogueGroupText)});
  c.push_back({L"Panel1", Panel, L"", layout::kSectionPanel, "", 1});
  c.push_back({L"Panel2", Panel, L"", layout::kBannerPanel, "", 2});
  if (c.size() != kControlCount) throw std::logic_error("the window's layout has another number of controls");
  std::array<ControlSpec, kControlCount> controls;
  std::move(c.begin(), c.end(), controls.begin());
  return controls;
}

}  // namespace

const std::array<ControlSpec, kControlCount>& Controls() {
  static const std::array<ControlSpec, kControlCount> controls = MakeControls();
  return controls;
}

std::optional<std::size_t> ControlIndex(std::wstring_view name) {
  for (std::size_t i = 0; i < kControlCount; ++i) {
    if (Controls()[i].name == name) return i;
  }
  return std::nullopt;
}

int ControlId(std::wstring_view name) {
  const auto index = ControlIndex(name);
  if (!index) throw std::logic_error("no such control in the window's layout");
  return kFirstControlId + static_cast<int>(*index);
}

slabform::Rect WindowRect(const ControlSpec& spec) {
  slabform::Rect r = spec.rect;
  for (std::wstring_view parent = spec.parent; !parent.empty();) {
    const ControlSpec& p = Controls()[*ControlIndex(parent)];
    r.left += p.rect.left;
    r.top += p.rect.top;
    parent = p.parent;
  }
  return r;
}

std::wstring BoxName(slab::Input input) { return Numbered(L"Edit", input); }

}  // namespace win32ui
