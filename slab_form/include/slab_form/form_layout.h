#pragma once
// Where every control of the window stands and what it says, in pixels at 96
// dots per inch, for any toolkit that draws the window. Positions are within
// the control's parent: the window's client area, a group box or a panel.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "slab_calc/slab_input.h"

namespace slab::form {

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

struct Size {
  int width = 0, height = 0;
};

// The window: client area, opening position and texts. The application
// title captions every error box and names the taskbar button.
inline constexpr Size kClientSize{1041, 569};
inline constexpr Rect kWindowPosition{165, 113, 0, 0};
inline constexpr std::string_view kApplicationTitle = "组合楼板(Quarnel)";
inline constexpr std::string_view kWindowCaption = "压型钢板组合楼板(QUARNEL) 版本2014-07-17";
inline constexpr std::string_view kFontFamily = "Arial";
inline constexpr int kFontPixelHeight = 11;
// The object name the window itself is known by.
inline constexpr std::string_view kWindowName = "Form203";

// The window's controls by the part each plays. Code names a control by its
// role; its object name (Memo1, Button1 ...) is what users' scripts and the
// tests know it by. The fourteen input boxes and their labels share a role
// each and are told apart by their input.
enum class ControlRole {
  ReportArea,
  CalculateButton,
  SectionPanel,
  SectionPicture,
  SectionGroup,
  LoadGroup,
  CatalogueGroup,
  ModelLabel,
  ModelList,
  LoadButton,
  BannerPanel,
  BannerPicture,
  InputBox,
  InputLabel,
};

// One control that stands once in the window.
struct ControlLayout {
  ControlRole role;
  std::string_view object_name;
  std::optional<ControlRole> parent;  // none: the window itself
  Rect rect;
  std::string_view text = {};  // caption or label text; "" for none
  int bevels = 0;              // panels: 1 lowered outer, 2 lowered inner and outer
};

// In the order of ControlRole: the controls on the window itself in their
// tab order, each frame followed by what it holds. The section picture is
// drawn at its own size in the top-left corner; the banner fills its area.
inline constexpr std::array<ControlLayout, 12> kControls = {{
    {ControlRole::ReportArea, "Memo1", {}, {543, 17, 482, 504}},
    {ControlRole::CalculateButton, "Button1", {}, {944, 530, 81, 27}, "计算"},
    {ControlRole::SectionPanel, "Panel1", {}, {9, 15, 527, 175}, {}, 1},
    {ControlRole::SectionPicture, "Image1", ControlRole::SectionPanel, {0, 0, 526, 172}},
    {ControlRole::SectionGroup, "GroupBox1", {}, {9, 254, 259, 235}, "截面参数"},
    {ControlRole::LoadGroup, "GroupBox2", {}, {276, 198, 259, 182}, "荷载与材料"},
    {ControlRole::CatalogueGroup, "GroupBox3", {}, {276, 388, 259, 101}, "压型钢板数据库"},
    {ControlRole::ModelLabel, "Label16", ControlRole::CatalogueGroup, {26, 34, 24, 14}, "型号"},
    {ControlRole::ModelList, "ComboBox1", ControlRole::CatalogueGroup, {64, 32, 185, 22}},
    {ControlRole::LoadButton, "Button2", ControlRole::CatalogueGroup, {168, 64, 75, 25}, "载入表格"},
    {ControlRole::BannerPanel, "Panel2", {}, {8, 200, 187, 50}, {}, 2},
    {ControlRole::BannerPicture, "Image2", ControlRole::BannerPanel, {2, 2, 183, 46}},
}};

// The control of `role`, which must stand once (not a box or its label).
constexpr const ControlLayout& LayoutOf(ControlRole role) { return kControls.at(static_cast<std::size_t>(role)); }

static_assert([] {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    if (static_cast<std::size_t>(kControls[i].role) != i) return false;
  }
  return kControls.size() == static_cast<std::size_t>(ControlRole::InputBox);
}(), "kControls lists the single controls in the order of ControlRole");

// The model list's rows, and how many of them show when it is open.
inline constexpr int kModelListItemHeight = 16;
inline constexpr int kModelListVisibleItems = 8;

// One input box with its label, positions within its group box.
struct InputBoxLayout {
  slab::calc::Input input;
  ControlRole group;  // SectionGroup or LoadGroup
  Rect edit;
  Rect label;  // its text is slab::calc::LabelText(input)
};

inline constexpr int kEditWidth = 87;
inline constexpr int kEditHeight = 22;
inline constexpr int kLabelHeight = 14;

// In the window's tab order, which runs report area, Calculate button, these
// boxes, model list, Load button and round again; Edit14 sits in the section
// group. The boxes and labels are named after their input (Edit1 for B1 ...
// Edit14 for Is); their design-time texts are slab::calc::kDesignTimeTexts.
inline constexpr std::array<InputBoxLayout, slab::calc::kInputCount> kInputBoxes = {{
    {slab::calc::Input::B1, ControlRole::SectionGroup, {164, 17, kEditWidth, kEditHeight}, {34, 26, 109, kLabelHeight}},
    {slab::calc::Input::B2, ControlRole::SectionGroup, {164, 43, kEditWidth, kEditHeight}, {34, 52, 109, kLabelHeight}},
    {slab::calc::Input::B3, ControlRole::SectionGroup, {164, 69, kEditWidth, kEditHeight}, {34, 78, 109, kLabelHeight}},
    {slab::calc::Input::hs, ControlRole::SectionGroup, {164, 95, kEditWidth, kEditHeight}, {34, 103, 108, kLabelHeight}},
    {slab::calc::Input::hc, ControlRole::SectionGroup, {164, 121, kEditWidth, kEditHeight}, {34, 129, 108, kLabelHeight}},
    {slab::calc::Input::TK, ControlRole::SectionGroup, {164, 146, kEditWidth, kEditHeight}, {34, 155, 109, kLabelHeight}},
    {slab::calc::Input::L, ControlRole::SectionGroup, {164, 172, kEditWidth, kEditHeight}, {86, 181, 64, kLabelHeight}},
    {slab::calc::Input::Is, ControlRole::SectionGroup, {164, 198, kEditWidth, kEditHeight}, {17, 207, 133, kLabelHeight}},
    {slab::calc::Input::SDL, ControlRole::LoadGroup, {164, 17, kEditWidth, kEditHeight}, {43, 26, 105, kLabelHeight}},
    {slab::calc::Input::CONS, ControlRole::LoadGroup, {164, 43, kEditWidth, kEditHeight}, {17, 52, 126, kLabelHeight}},
    {slab::calc::Input::LIVE, ControlRole::LoadGroup, {164, 69, kEditWidth, kEditHeight}, {34, 78, 107, kLabelHeight}},
    {slab::calc::Input::fa, ControlRole::LoadGroup, {164, 95, kEditWidth, kEditHeight}, {34, 103, 110, kLabelHeight}},
    {slab::calc::Input::fc, ControlRole::LoadGroup, {164, 121, kEditWidth, kEditHeight}, {26, 129, 122, kLabelHeight}},
    {slab::calc::Input::Ec, ControlRole::LoadGroup, {164, 146, kEditWidth, kEditHeight}, {26, 155, 124, kLabelHeight}},
}};

// The object names of an input's box and its label.
inline std::string InputBoxName(slab::calc::Input input) {
  return "Edit" + std::to_string(slab::calc::Index(input) + 1);
}
inline std::string InputLabelName(slab::calc::Input input) {
  return "Label" + std::to_string(slab::calc::Index(input) + 1);
}

}  // namespace slab::form
