#pragma once
// Where every control of the window stands and what it says, in pixels at 96
// dots per inch, for any toolkit that draws the window. Positions are within
// the control's parent: the window's client area, a group box or a panel.
#include <array>
#include <string_view>

#include "slab_calc/slab_input.h"

namespace slabform {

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

// Controls on the window itself, in tab order.
inline constexpr Rect kReportArea{543, 17, 482, 504};      // Memo1
inline constexpr Rect kCalculateButton{944, 530, 81, 27};  // Button1
inline constexpr std::string_view kCalculateText = "计算";
inline constexpr Rect kSectionPanel{9, 15, 527, 175};  // Panel1: lowered outer bevel
inline constexpr Rect kSectionGroup{9, 254, 259, 235};  // GroupBox1
inline constexpr std::string_view kSectionGroupText = "截面参数";
inline constexpr Rect kLoadGroup{276, 198, 259, 182};  // GroupBox2
inline constexpr std::string_view kLoadGroupText = "荷载与材料";
inline constexpr Rect kCatalogueGroup{276, 388, 259, 101};  // GroupBox3
inline constexpr std::string_view kCatalogueGroupText = "压型钢板数据库";
inline constexpr Rect kBannerPanel{8, 200, 187, 50};  // Panel2: lowered inner and outer bevel

// The pictures, within their panels.
inline constexpr Rect kSectionPicture{0, 0, 526, 172};  // Image1: drawn at its size, top left
inline constexpr Rect kBannerPicture{2, 2, 183, 46};    // Image2: fills its area

// The deck-model controls, within GroupBox3.
inline constexpr Rect kModelLabel{26, 34, 24, 14};  // Label16
inline constexpr std::string_view kModelLabelText = "型号";
inline constexpr Rect kModelList{64, 32, 185, 22};  // ComboBox1
inline constexpr int kModelListItemHeight = 16;
inline constexpr int kModelListVisibleItems = 8;
inline constexpr Rect kLoadButton{168, 64, 75, 25};  // Button2
inline constexpr std::string_view kLoadText = "载入表格";

// One input box with its label, positions within its group box.
struct InputBoxLayout {
  slab::Input input;
  int group;  // 1, 2: GroupBox1, GroupBox2
  Rect edit;
  Rect label;  // its text is slab::LabelText(input)
};

inline constexpr int kEditWidth = 87;
inline constexpr int kEditHeight = 22;
inline constexpr int kLabelHeight = 14;

// In the window's tab order, which runs report area, Calculate button, these
// boxes, model list, Load button and round again; Edit14 sits in the section
// group. The
// boxes and labels are numbered after their input (Edit1 for B1 ... Edit14
// for Is); their design-time texts are slab::kDesignTimeTexts.
inline constexpr std::array<InputBoxLayout, slab::kInputCount> kInputBoxes = {{
    {slab::Input::B1, 1, {164, 17, kEditWidth, kEditHeight}, {34, 26, 109, kLabelHeight}},
    {slab::Input::B2, 1, {164, 43, kEditWidth, kEditHeight}, {34, 52, 109, kLabelHeight}},
    {slab::Input::B3, 1, {164, 69, kEditWidth, kEditHeight}, {34, 78, 109, kLabelHeight}},
    {slab::Input::hs, 1, {164, 95, kEditWidth, kEditHeight}, {34, 103, 108, kLabelHeight}},
    {slab::Input::hc, 1, {164, 121, kEditWidth, kEditHeight}, {34, 129, 108, kLabelHeight}},
    {slab::Input::TK, 1, {164, 146, kEditWidth, kEditHeight}, {34, 155, 109, kLabelHeight}},
    {slab::Input::L, 1, {164, 172, kEditWidth, kEditHeight}, {86, 181, 64, kLabelHeight}},
    {slab::Input::Is, 1, {164, 198, kEditWidth, kEditHeight}, {17, 207, 133, kLabelHeight}},
    {slab::Input::SDL, 2, {164, 17, kEditWidth, kEditHeight}, {43, 26, 105, kLabelHeight}},
    {slab::Input::CONS, 2, {164, 43, kEditWidth, kEditHeight}, {17, 52, 126, kLabelHeight}},
    {slab::Input::LIVE, 2, {164, 69, kEditWidth, kEditHeight}, {34, 78, 107, kLabelHeight}},
    {slab::Input::fa, 2, {164, 95, kEditWidth, kEditHeight}, {34, 103, 110, kLabelHeight}},
    {slab::Input::fc, 2, {164, 121, kEditWidth, kEditHeight}, {26, 129, 122, kLabelHeight}},
    {slab::Input::Ec, 2, {164, 146, kEditWidth, kEditHeight}, {26, 155, 124, kLabelHeight}},
}};

}  // namespace slabform
