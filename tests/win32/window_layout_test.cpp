// The window as laid out at design time: its frame, every native control's
// class, place, size and text, the font and the tab order.
#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <commctrl.h>

#include "slab_form/form_layout.h"
#include "support/window_layout_golden.h"
#include "win32/application_texts.h"
#include "win32/control_table.h"
#include "slab_os/utf16.h"
#include "window_fixture.h"

namespace {

using slab::testing::DesignedControl;
using slab::testing::kDesignedControls;

// Looks a control up in the design table by name; null when the table has no such control, which
// callers use to notice a stray window.
const DesignedControl* Designed(std::string_view name) {
  const auto found = std::find_if(std::begin(kDesignedControls), std::end(kDesignedControls),
                                  [&](const DesignedControl& c) { return c.name == name; });
  return found == std::end(kDesignedControls) ? nullptr : &*found;
}

// Left and top in the window's client area.
POINT Origin(const DesignedControl& c) {
  POINT p = {c.left, c.top};
  // The table places a control relative to its parent, so the parents' origins are added up until
  // an empty parent name ends the recursion. A parent that is named must itself be in the table,
  // since the result is dereferenced.
  if (*c.parent) {
    const POINT parent = Origin(*Designed(c.parent));
    p.x += parent.x;
    p.y += parent.y;
  }
  return p;
}

// The native class each kind of control is made of, by its name.
std::wstring_view WindowClassOf(std::string_view name) {
  static constexpr std::pair<std::string_view, std::wstring_view> kClasses[] = {
      {"Memo", L"Edit"},          {"Edit", L"Edit"},    {"Button", L"Button"}, {"GroupBox", L"Button"},
      {"ComboBox", L"ComboBox"}, {"Label", L"Static"}, {"Panel", L"Static"},  {"Image", L"Static"}};
  // "Edit14" begins with "Edit" and so gives the class Edit. No prefix is the start of another, so
  // the order of the pairs does not matter.
  for (const auto& [prefix, window_class] : kClasses) {
    if (name.starts_with(prefix)) return window_class;
  }
  // No control has this class, so an unknown kind of name fails the comparison.
  return L"?";
}

// Labels outside GroupBox3 are held by their right edge and may grow to the left; all other
// controls must match the design on both sides.
bool IsInputLabel(const DesignedControl& c) {
  return std::string_view(c.name).starts_with("Label") && std::string_view(c.parent) != "GroupBox3";
}

std::wstring NameOf(HWND control) {
  // Control ids run on from kFirstControlId in the order of Controls(), so the difference is the
  // index into that table. An id outside the range gives "?" instead of reading past the table.
  const int index = GetDlgCtrlID(control) - slab::win32::kFirstControlId;
  return index >= 0 && index < static_cast<int>(slab::win32::kControlCount) ? slab::win32::Controls()[index].name
                                                                       : L"?";
}

TEST_F(Win32WindowTest, WalkingTheChildWindowsFindsEveryControlAsLaidOut) {
  ExpectErrorBoxes(2);  // no catalogue: every box keeps its design-time text
  const HWND window = Start().handle();
  std::map<std::string, int> seen;
  // GW_CHILD and GW_HWNDNEXT visit the window's direct children only. Controls designed inside a
  // group box must be found here as well, which is why Origin turns their places into client
  // coordinates.
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const std::string name = slab::os::Utf8FromWide(NameOf(child));
    SCOPED_TRACE(name);
    ++seen[name];
    const DesignedControl* found = Designed(name);
    ASSERT_NE(found, nullptr) << "a child window outside the layout";
    // Window class names ignore case in Windows, so the comparison does too.
    EXPECT_EQ(_wcsicmp(ClassOf(child).c_str(), std::wstring(WindowClassOf(found->name)).c_str()), 0)
        << slab::os::Utf8FromWide(ClassOf(child));
    const RECT r = ClientRectOf(child, window);
    const POINT origin = Origin(*found);
    EXPECT_EQ(r.top, origin.y);
    if (IsInputLabel(*found)) {
      // Right edge against the box; a text wider in this system's fonts
      // than at design time widens the label to the left.
      EXPECT_EQ(r.right, origin.x + found->width);
      EXPECT_LE(r.left, origin.x);
    } else {
      EXPECT_EQ(r.left, origin.x);
      EXPECT_EQ(r.right - r.left, found->width);
    }
    EXPECT_EQ(r.bottom - r.top, found->height);
    EXPECT_EQ(Text(child), slab::os::WideFromUtf8(found->text));
    EXPECT_TRUE(IsWindowVisible(child));
  }
  // Equal sizes mean that no designed control is missing, as each name seen was found in the
  // table; the counts below rule out a control created twice.
  EXPECT_EQ(seen.size(), std::size(kDesignedControls));
  for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
}

TEST_F(Win32WindowTest, TheWindowHasItsDesignSizePlaceCaptionAndFrame) {
  ExpectErrorBoxes(2);
  const HWND window = Start().handle();
  EXPECT_EQ(Text(window), slab::os::WideFromUtf8(slab::form::kWindowCaption));
  RECT client{};
  GetClientRect(window, &client);
  // A client rectangle starts at 0, 0, so right and bottom are the width and height. The outer
  // rectangle below is in screen coordinates.
  EXPECT_EQ(client.right, 1041);
  EXPECT_EQ(client.bottom, 569);
  RECT outer{};
  GetWindowRect(window, &outer);
  EXPECT_EQ(outer.left, 165);
  EXPECT_EQ(outer.top, 113);
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  // WS_CAPTION is made of two bits, one of which is WS_BORDER alone, so both have to be compared.
  EXPECT_TRUE((style & WS_CAPTION) == WS_CAPTION);
  // Fails if even one of these bits is set: the window can be neither resized, minimised nor
  // maximised.
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  // A window class may name a system colour in place of a brush, given as the colour's index plus
  // one.
  EXPECT_EQ(GetClassLongPtrW(window, GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
}

TEST_F(Win32WindowTest, EveryControlUsesArialElevenPixelsHigh) {
  ExpectErrorBoxes(2);
  const HWND window = Start().handle();
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    SCOPED_TRACE(slab::os::Utf8FromWide(NameOf(child)));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0));
    // WM_GETFONT gives null for a control that was never given a font and draws in the system's.
    ASSERT_NE(font, nullptr);
    LOGFONTW logical{};
    ASSERT_NE(GetObjectW(font, sizeof logical, &logical), 0);
    EXPECT_STREQ(logical.lfFaceName, L"Arial");
    // A negative height asks for the height of the characters, a positive one for the whole cell
    // with its internal leading.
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
    // An edit control takes about 32,000 typed characters unless its limit is raised, so a limit
    // this high shows that it was.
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
  // The text alignment is a number within SS_TYPEMASK, not a flag of its own.
  EXPECT_EQ(style(L"Label9") & SS_TYPEMASK, SS_RIGHT);
}

TEST_F(Win32WindowTest, TabGoesThroughTheControlsInTheLayoutsOrder) {
  ExpectErrorBoxes(2);
  const HWND window = Start().handle();
  // Edit14 comes between Edit7 and Edit8, so the order does not follow the numbers in the names.
  const wchar_t* const order[] = {L"Memo1",  L"Button1", L"Edit1",  L"Edit2",  L"Edit3",     L"Edit4",
                                  L"Edit5",  L"Edit6",   L"Edit7",  L"Edit14", L"Edit8",     L"Edit9",
                                  L"Edit10", L"Edit11",  L"Edit12", L"Edit13", L"ComboBox1", L"Button2"};
  HWND at = Control(order[0]);
  // The loop runs one step past the list: with 18 controls, step 18 expects order[0], so Tab on
  // Button2 must lead back to Memo1.
  for (std::size_t i = 1; i <= std::size(order); ++i) {
    at = GetNextDlgTabItem(window, at, FALSE);
    EXPECT_EQ(NameOf(at), order[i % std::size(order)]);
  }
}

}  // namespace
