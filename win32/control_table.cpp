#include "win32/control_table.h"

#include <stdexcept>

namespace win32ui {

using enum ControlKind;

const std::array<ControlSpec, kControlCount> kControls = {{
    {L"Memo1", ReportArea, L"", {543, 17, 482, 504}, L""},
    {L"Button1", PushButton, L"", {944, 530, 81, 27}, L"计算"},
    {L"Edit1", InputBox, L"GroupBox1", {164, 17, 87, 22}, L"56"},
    {L"Edit2", InputBox, L"GroupBox1", {164, 43, 87, 22}, L"15"},
    {L"Edit3", InputBox, L"GroupBox1", {164, 69, 87, 22}, L"58"},
    {L"Edit4", InputBox, L"GroupBox1", {164, 95, 87, 22}, L"75"},
    {L"Edit5", InputBox, L"GroupBox1", {164, 121, 87, 22}, L"80"},
    {L"Edit6", InputBox, L"GroupBox1", {164, 146, 87, 22}, L"1.2"},
    {L"Edit7", InputBox, L"GroupBox1", {164, 172, 87, 22}, L"2.4"},
    {L"Edit14", InputBox, L"GroupBox1", {164, 198, 87, 22}, L"0"},
    {L"Edit8", InputBox, L"GroupBox2", {164, 17, 87, 22}, L"1.5"},
    {L"Edit9", InputBox, L"GroupBox2", {164, 43, 87, 22}, L"1.5"},
    {L"Edit10", InputBox, L"GroupBox2", {164, 69, 87, 22}, L"2.5"},
    {L"Edit11", InputBox, L"GroupBox2", {164, 95, 87, 22}, L"215"},
    {L"Edit12", InputBox, L"GroupBox2", {164, 121, 87, 22}, L"11.9"},
    {L"Edit13", InputBox, L"GroupBox2", {164, 146, 87, 22}, L"28000"},
    {L"ComboBox1", ModelList, L"GroupBox3", {64, 32, 185, 22}, L""},
    {L"Button2", PushButton, L"GroupBox3", {168, 64, 75, 25}, L"载入表格"},
    {L"Label1", InputLabel, L"GroupBox1", {34, 26, 109, 14}, L"压型钢板宽度B1(mm)"},
    {L"Label2", InputLabel, L"GroupBox1", {34, 52, 109, 14}, L"压型钢板宽度B2(mm)"},
    {L"Label3", InputLabel, L"GroupBox1", {34, 78, 109, 14}, L"压型钢板宽度B3(mm)"},
    {L"Label4", InputLabel, L"GroupBox1", {34, 103, 108, 14}, L"压型钢板高度hs(mm)"},
    {L"Label5", InputLabel, L"GroupBox1", {34, 129, 108, 14}, L"混凝土板厚度hc(mm)"},
    {L"Label6", InputLabel, L"GroupBox1", {34, 155, 109, 14}, L"压型钢板厚度TK(mm)"},
    {L"Label7", InputLabel, L"GroupBox1", {86, 181, 64, 14}, L"楼板跨度(m)"},
    {L"Label14", InputLabel, L"GroupBox1", {17, 207, 133, 14}, L"每米压板惯性矩Is(cm4/m)"},
    {L"Label8", InputLabel, L"GroupBox2", {43, 26, 105, 14}, L"附加恒载SDL(kN/m2)"},
    {L"Label9", InputLabel, L"GroupBox2", {17, 52, 126, 14}, L"施工活荷载CONS(kN/m2)"},
    {L"Label10", InputLabel, L"GroupBox2", {34, 78, 107, 14}, L"使用活载LIVE(kN/m2)"},
    {L"Label11", InputLabel, L"GroupBox2", {34, 103, 110, 14}, L"钢板屈服强度fa(MPa)"},
    {L"Label12", InputLabel, L"GroupBox2", {26, 129, 122, 14}, L"混凝土抗压强度fc(MPa)"},
    {L"Label13", InputLabel, L"GroupBox2", {26, 155, 124, 14}, L"混凝土弹性模量Ec(MPa)"},
    {L"Label16", Label, L"GroupBox3", {26, 34, 24, 14}, L"型号"},
    {L"Image1", Picture, L"Panel1", {0, 0, 526, 172}, L""},
    {L"Image2", Picture, L"Panel2", {2, 2, 183, 46}, L""},
    {L"GroupBox1", GroupBox, L"", {9, 254, 259, 235}, L"截面参数"},
    {L"GroupBox2", GroupBox, L"", {276, 198, 259, 182}, L"荷载与材料"},
    {L"GroupBox3", GroupBox, L"", {276, 388, 259, 101}, L"压型钢板数据库"},
    {L"Panel1", Panel, L"", {9, 15, 527, 175}, L"", 1},
    {L"Panel2", Panel, L"", {8, 200, 187, 50}, L"", 2},
}};

std::optional<std::size_t> ControlIndex(std::wstring_view name) {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    if (kControls[i].name == name) return i;
  }
  return std::nullopt;
}

int ControlId(std::wstring_view name) {
  const auto index = ControlIndex(name);
  if (!index) throw std::logic_error("no such control in the window's layout");
  return kFirstControlId + static_cast<int>(*index);
}

PixelRect WindowRect(const ControlSpec& spec) {
  PixelRect r = spec.rect;
  for (std::wstring_view parent = spec.parent; !parent.empty();) {
    const ControlSpec& p = kControls[*ControlIndex(parent)];
    r.left += p.rect.left;
    r.top += p.rect.top;
    parent = p.parent;
  }
  return r;
}

}  // namespace win32ui
