// The window as laid out at design time: its frame, every native control's
// class, place, size and text, the font and the tab order.
#include <windows.h>

#include <algorithm>
#include <map>

#include <commctrl.h>

#include "slab_form/form_layout.h"
#include "win32/application_texts.h"
#include "win32/control_table.h"
#include "slab_os/utf16.h"
#include "window_fixture.h"

namespace {

struct ControlCase {
  const wchar_t* name;
  const wchar_t* window_class;
  const wchar_t* parent;  // the frame whose area the position is in; L"" for the window
  RECT rect;              // left, top, width, height within the parent's area
  const wchar_t* text;    // caption, label text or design-time box text
};

const ControlCase kControls[] = {
    {L"Memo1", L"Edit", L"", {543, 17, 482, 504}, L""},
    {L"Button1", L"Button", L"", {944, 530, 81, 27}, L"计算"},
    {L"Panel1", L"Static", L"", {9, 15, 527, 175}, L""},
    {L"Image1", L"Static", L"Panel1", {0, 0, 526, 172}, L""},
    {L"GroupBox1", L"Button", L"", {9, 254, 259, 235}, L"截面参数"},
    {L"GroupBox2", L"Button", L"", {276, 198, 259, 182}, L"荷载与材料"},
    {L"GroupBox3", L"Button", L"", {276, 388, 259, 101}, L"压型钢板数据库"},
    {L"Panel2", L"Static", L"", {8, 200, 187, 50}, L""},
    {L"Image2", L"Static", L"Panel2", {2, 2, 183, 46}, L""},
    {L"Edit1", L"Edit", L"GroupBox1", {164, 17, 87, 22}, L"56"},
    {L"Edit2", L"Edit", L"GroupBox1", {164, 43, 87, 22}, L"15"},
    {L"Edit3", L"Edit", L"GroupBox1", {164, 69, 87, 22}, L"58"},
    {L"Edit4", L"Edit", L"GroupBox1", {164, 95, 87, 22}, L"75"},
    {L"Edit5", L"Edit", L"GroupBox1", {164, 121, 87, 22}, L"80"},
    {L"Edit6", L"Edit", L"GroupBox1", {164, 146, 87, 22}, L"1.2"},
    {L"Edit7", L"Edit", L"GroupBox1", {164, 172, 87, 22}, L"2.4"},
    {L"Edit14", L"Edit", L"GroupBox1", {164, 198, 87, 22}, L"0"},
    {L"Edit8", L"Edit", L"GroupBox2", {164, 17, 87, 22}, L"1.5"},
    {L"Edit9", L"Edit", L"GroupBox2", {164, 43, 87, 22}, L"1.5"},
    {L"Edit10", L"Edit", L"GroupBox2", {164, 69, 87, 22}, L"2.5"},
    {L"Edit11", L"Edit", L"GroupBox2", {164, 95, 87, 22}, L"215"},
    {L"Edit12", L"Edit", L"GroupBox2", {164, 121, 87, 22}, L"11.9"},
    {L"Edit13", L"Edit", L"GroupBox2", {164, 146, 87, 22}, L"28000"},
    {L"Label1", L"Static", L"GroupBox1", {34, 26, 109, 14}, L"压型钢板宽度B1(mm)"},
    {L"Label2", L"Static", L"GroupBox1", {34, 52, 109, 14}, L"压型钢板宽度B2(mm)"},
    {L"Label3", L"Static", L"GroupBox1", {34, 78, 109, 14}, L"压型钢板宽度B3(mm)"},
    {L"Label4", L"Static", L"GroupBox1", {34, 103, 108, 14}, L"压型钢板高度hs(mm)"},
    {L"Label5", L"Static", L"GroupBox1", {34, 129, 108, 14}, L"混凝土板厚度hc(mm)"},
    {L"Label6", L"Static", L"GroupBox1", {34, 155, 109, 14}, L"压型钢板厚度TK(mm)"},
    {L"Label7", L"Static", L"GroupBox1", {86, 181, 64, 14}, L"楼板跨度(m)"},
    {L"Label14", L"Static", L"GroupBox1", {17, 207, 133, 14}, L"每米压板惯性矩Is(cm4/m)"},
    {L"Label8", L"Static", L"GroupBox2", {43, 26, 105, 14}, L"附加恒载SDL(kN/m2)"},
    {L"Label9", L"Static", L"GroupBox2", {17, 52, 126, 14}, L"施工活荷载CONS(kN/m2)"},
    {L"Label10", L"Static", L"GroupBox2", {34, 78, 107, 14}, L"使用活载LIVE(kN/m2)"},
    {L"Label11", L"Static", L"GroupBox2", {34, 103, 110, 14}, L"钢板屈服强度fa(MPa)"},
    {L"Label12", L"Static", L"GroupBox2", {26, 129, 122, 14}, L"混凝土抗压强度fc(MPa)"},
    {L"Label13", L"Static", L"GroupBox2", {26, 155, 124, 14}, L"混凝土弹性模量Ec(MPa)"},
    {L"Label16", L"Static", L"GroupBox3", {26, 34, 24, 14}, L"型号"},
    {L"ComboBox1", L"ComboBox", L"GroupBox3", {64, 32, 185, 22}, L""},
    {L"Button2", L"Button", L"GroupBox3", {168, 64, 75, 25}, L"载入表格"},
};

const ControlCase& Case(std::wstring_view name) {
  return *std::find_if(std::begin(kControls), std::end(kControls), [&](const ControlCase& c) { return c.name == name; });
}

// Left and top in the window's client area.
POINT Origin(const ControlCase& c) {
  POINT p = {c.rect.left, c.rect.top};
  if (*c.parent) {
    const POINT parent = Origin(Case(c.parent));
    p.x += parent.x;
    p.y += parent.y;
  }
  return p;
}

bool IsInputLabel(const ControlCase& c) {
  return std::wstring_view(c.name).starts_with(L"Label") && std::wstring_view(c.parent) != L"GroupBox3";
}

std::wstring NameOf(HWND control) {
  const int index = GetDlgCtrlID(control) - win32ui::kFirstControlId;
  return index >= 0 && index < static_cast<int>(win32ui::kControlCount) ? win32ui::Controls()[index].name
                                                                       : L"?";
}

TEST_F(Win32WindowTest, WalkingTheChildWindowsFindsEveryControlAsLaidOut) {
  ExpectErrorBoxes(2);  // no catalogue: every box keeps its design-time text
  const HWND window = Start().handle();
  std::map<std::wstring, int> seen;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const std::wstring name = NameOf(child);
    SCOPED_TRACE(slab::os::Utf8FromWide(name));
    ++seen[name];
    const auto found = std::find_if(std::begin(kControls), std::end(kControls),
                                    [&](const ControlCase& c) { return c.name == name; });
    ASSERT_NE(found, std::end(kControls)) << "a child window outside the layout";
    EXPECT_EQ(_wcsicmp(ClassOf(child).c_str(), found->window_class), 0) << slab::os::Utf8FromWide(ClassOf(child));
    const RECT r = ClientRectOf(child, window);
    const POINT origin = Origin(*found);
    EXPECT_EQ(r.top, origin.y);
    if (IsInputLabel(*found)) {
      // Right edge against the box; a text wider in this system's fonts
      // than at design time widens the label to the left.
      EXPECT_EQ(r.right, origin.x + found->rect.right);
      EXPECT_LE(r.left, origin.x);
    } else {
      EXPECT_EQ(r.left, origin.x);
      EXPECT_EQ(r.right - r.left, found->rect.right);
    }
    EXPECT_EQ(r.bottom - r.top, found->rect.bottom);
    EXPECT_EQ(Text(child), found->text);
    EXPECT_TRUE(IsWindowVisible(child));
  }
  EXPECT_EQ(seen.size(), std::size(kControls));
  for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << slab::os::Utf8FromWide(name);
}

TEST_F(Win32WindowTest, TheWindowHasItsDesignSizePlaceCaptionAndFrame) {
  ExpectErrorBoxes(2);
  const HWND window = Start().handle();
  EXPECT_EQ(Text(window), slab::os::WideFromUtf8(slabform::kWindowCaption));
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 1041);
  EXPECT_EQ(client.bottom, 569);
  RECT outer{};
  GetWindowRect(window, &outer);
  EXPECT_EQ(outer.left, 165);
  EXPECT_EQ(outer.top, 113);
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE((style & WS_CAPTION) == WS_CAPTION);
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  EXPECT_EQ(GetClassLongPtrW(window, GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
}

TEST_F(Win32WindowTest, EveryControlUsesArialElevenPixelsHigh) {
  ExpectErrorBoxes(2);
  const HWND window = Start().handle();
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    SCOPED_TRACE(slab::os::Utf8FromWide(NameOf(child)));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW logical{};
    ASSERT_NE(GetObjectW(font, sizeof logical, &logical), 0);
    EXPECT_STREQ(logical.lfFaceName, L"Arial");
    EXPECT_EQ(logical.lfHeight, -11);
    EXPECT_EQ(logical.lfCharSet, DEFAULT_CHARSET);
  }
}

TEST_F(Win32WindowTest, ControlsBehaveAsTheirSettingsSay) {
  ExpectErrorBoxes(2);
  Start();
  const auto style = [&](const wchar_t* name) { return GetWindowLongPtrW(Control(name), GWL_STYLE); };
  // The report: scroll bar, wrapping (no horizontal scrolling), Return types a new line.
  EXPECT_TRUE(style(L"Memo1") & ES_MULTILINE);
  EXPECT_TRUE(style(L"Memo1") & WS_VSCROLL);
  EXPECT_TRUE(style(L"Memo1") & ES_WANTRETURN);
  EXPECT_FALSE(style(L"Memo1") & (ES_AUTOHSCROLL | WS_HSCROLL | ES_READONLY));
  // Every text box takes any length.
  for (const wchar_t* name : {L"Memo1", L"Edit1", L"Edit5", L"Edit14"}) {
    EXPECT_GT(SendMessageW(Control(name), EM_GETLIMITTEXT, 0, 0), 0x7FFF0000) << slab::os::Utf8FromWide(name);
  }
  // Pick-only list, rows of 16 pixels, 8 visible, in the order added.
  EXPECT_EQ(style(L"ComboBox1") & 3, CBS_DROPDOWNLIST);
  EXPECT_FALSE(style(L"ComboBox1") & CBS_SORT);
  EXPECT_EQ(SendMessageW(Control(L"ComboBox1"), CB_GETITEMHEIGHT, 0, 0), 16);
  EXPECT_EQ(SendMessageW(Control(L"ComboBox1"), CB_GETMINVISIBLE, 0, 0), 8);
  // Neither button is the default one.
  EXPECT_EQ(style(L"Button1") & 0xF, BS_PUSHBUTTON);
  EXPECT_EQ(style(L"Button2") & 0xF, BS_PUSHBUTTON);
  // Only the banner reports clicks; the labels read as right-aligned.
  EXPECT_TRUE(style(L"Image2") & SS_NOTIFY);
  EXPECT_FALSE(style(L"Image1") & SS_NOTIFY);
  EXPECT_EQ(style(L"Label9") & SS_TYPEMASK, SS_RIGHT);
}

TEST_F(Win32WindowTest, TabGoesThroughTheControlsInTheLayoutsOrder) {
  ExpectErrorBoxes(2);
  const HWND window = Start().handle();
  const wchar_t* const order[] = {L"Memo1",  L"Button1", L"Edit1",  L"Edit2",  L"Edit3",     L"Edit4",
                                  L"Edit5",  L"Edit6",   L"Edit7",  L"Edit14", L"Edit8",     L"Edit9",
                                  L"Edit10", L"Edit11",  L"Edit12", L"Edit13", L"ComboBox1", L"Button2"};
  HWND at = Control(order[0]);
  for (std::size_t i = 1; i <= std::size(order); ++i) {
    at = GetNextDlgTabItem(window, at, FALSE);
    EXPECT_EQ(NameOf(at), order[i % std::size(order)]);
  }
}

}  // namespace
