// What the native window offers besides the document commands: the
// load-factor entries of the report area's menu (radio entries, checked as
// chosen, kept in the registry) and the title-block dialog, answered as a
// user would, Chinese included.
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "slab_os/utf16.h"
#include "win32/report_area_menu.h"
#include "win32/sheet_dialogs.h"
#include "window_fixture.h"

namespace {

// One menu item reduced to what the tests compare. The defaulted operator== takes text and both
// marks together, so comparing two lists fails on a wrong check mark as well as on a wrong text,
// and PrintTo lets gtest show such a failure readably.
struct MenuEntry {
  std::string text;  // "-" for a separator
  bool radio = false;
  bool checked = false;
  bool operator==(const MenuEntry&) const = default;
  friend void PrintTo(const MenuEntry& e, std::ostream* out) {
    *out << '"' << e.text << '"' << (e.radio ? " radio" : "") << (e.checked ? " checked" : "");
  }
};

std::vector<MenuEntry> Entries(HMENU menu) {
  std::vector<MenuEntry> entries;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[80] = {};
    MENUITEMINFOW item{};
    // GetMenuItemInfoW needs cbSize set before the call.
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
    item.dwTypeData = text;
    // On return cch holds the text's length instead of the buffer's size, so the structure is
    // built anew for each item.
    item.cch = 80;
    GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item);
    entries.push_back({(item.fType & MFT_SEPARATOR) ? "-" : slab::os::Utf8FromWide(text),
                       (item.fType & MFT_RADIOCHECK) != 0, (item.fState & MFS_CHECKED) != 0});
  }
  return entries;
}

// The entries after the last separator: the load factors.
std::vector<MenuEntry> LastGroup(HMENU menu) {
  std::vector<MenuEntry> group;
  for (const MenuEntry& e : Entries(menu)) {
    if (e.text == "-") {
      // Each separator throws away what came before it: for A, -, B, C the group ends as B, C.
      // Without a separator the whole menu is returned.
      group.clear();
    } else {
      group.push_back(e);
    }
  }
  return group;
}

std::vector<MenuEntry> Choices(bool second_checked) {
  // The two entries take opposite values from one flag, so exactly one is expected to be checked.
  return {{"荷载分项系数 1.2/1.4 (GB 50009-2012)", true, !second_checked},
          {"荷载分项系数 1.3/1.5 (GB 55001-2021)", true, second_checked}};
}

// What the test's registry key holds under `name`; "<none>" when nothing.
std::wstring StoredValue(const wchar_t* name) {
  wchar_t value[64] = {};
  DWORD bytes = sizeof value;
  const std::wstring key(kTestPreferencesKey);
  if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &bytes) != ERROR_SUCCESS) {
    return L"<none>";
  }
  return value;
}

// Runs `answer` once from inside the next modal loop (a menu's or a
// dialog's), which dispatches the thread's timers.
class InsideModalLoop {
 public:
  // A timer callback gets no pointer of the caller's, so the answer waits in the static behind
  // Current(). That leaves room for one pending answer at a time.
  explicit InsideModalLoop(std::function<void()> answer) {
    Current() = std::move(answer);
    timer_ = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
      // Win32 timers repeat, so this one is stopped before the answer runs.
      KillTimer(nullptr, id);
      // The exchange empties the stored answer before calling it, so a nested message loop cannot
      // run it twice.
      if (Current()) std::exchange(Current(), nullptr)();
    });
  }
  ~InsideModalLoop() {
    // If no modal loop came, the timer is still set and the answer still refers to the test's
    // locals; both are dropped here.
    KillTimer(nullptr, timer_);
    Current() = nullptr;
  }
  bool ran() const { return !Current(); }

 private:
  static std::function<void()>& Current() {
    static std::function<void()> answer;
    return answer;
  }
  UINT_PTR timer_ = 0;
};

TEST_F(Win32WindowTest, TheLoadFactorEntriesAreRadioEntriesCheckedAsChosenAndKept) {
  CopySampleCatalogue();
  Start();
  // The menu the report area shows on a right click, read while it is open.
  const auto shown_menu = [&] {
    std::vector<MenuEntry> group;
    InsideModalLoop read([&] {
      // #32768 is the system's window class for an open popup menu, and MN_GETHMENU asks that
      // window for its menu handle.
      const HWND popup = FindWindowW(L"#32768", nullptr);
      group = LastGroup(reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0)));
      // The menu has its own loop inside the SendMessageW below, which returns only once the menu
      // is closed.
      EndMenu();
    });
    // WM_CONTEXTMENU carries screen coordinates, hence the window rectangle and a point 20 pixels
    // inside it.
    RECT area{};
    GetWindowRect(Control(L"Memo1"), &area);
    SendMessageW(Control(L"Memo1"), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Control(L"Memo1")),
                 MAKELPARAM(area.left + 20, area.top + 20));
    EXPECT_TRUE(read.ran());
    return group;
  };
  EXPECT_EQ(shown_menu(), Choices(false));
  // The first entry shows as checked although nothing is stored: the default is not written until
  // the user chooses.
  EXPECT_EQ(StoredValue(L"load_factors"), L"<none>");

  SetText(L"Memo1", L"kept");
  // The entries' command numbers follow one another, so + 1 is the second entry.
  SendMessageW(window_->handle(), WM_COMMAND, MAKEWPARAM(slab::win32::kFirstLoadFactorsCommand + 1, 0), 0);
  EXPECT_EQ(shown_menu(), Choices(true));
  EXPECT_EQ(StoredValue(L"load_factors"), L"gb55001");
  EXPECT_EQ(Text(Control(L"Memo1")), L"kept") << "choosing recalculated";
  Click(L"Button1");
  EXPECT_NE(Text(Control(L"Memo1")).find(L"\r\ng1=1.3*g1k="), std::wstring::npos);

  // The next run starts with it.
  window_.reset();
  Start();
  // Built directly and not shown, so the test owns this menu and destroys it itself.
  HMENU menu = slab::win32::BuildReportAreaMenu(Control(L"Memo1"), window_->load_factors());
  EXPECT_EQ(LastGroup(menu), Choices(true));
  DestroyMenu(menu);
  SendMessageW(window_->handle(), WM_COMMAND, MAKEWPARAM(slab::win32::kFirstLoadFactorsCommand, 0), 0);
  // Going back to the first entry is stored by name too, unlike the untouched default.
  EXPECT_EQ(StoredValue(L"load_factors"), L"gb50009");
}

TEST_F(Win32WindowTest, TheTitleBlockDialogOffersTheLastValuesAndGivesWhatWasTyped) {
  CopySampleCatalogue();
  Start();
  slab::win32::SheetDialogs dialogs(window_->handle());
  const slab::design::TitleBlock last{"旧工程", "2026-001", "B-1", "张三", "李四", "王五"};
  std::vector<std::string> labels, offered;
  // Types `project` into the first box and presses `button`.
  const auto answer = [&](const wchar_t* project, int button) {
    // project and button are copied because they are parameters of a call that has returned by the
    // time the timer runs this; the vectors outlive it and are taken by reference.
    return [&, project, button] {
      const HWND dialog = FindWindowW(L"#32770", L"计算书标题栏");
      ASSERT_NE(dialog, nullptr);
      labels.clear();
      offered.clear();
      for (int i = 0; i < 6; ++i) {
        wchar_t text[64] = {};
        // Labels have the ids 1001 to 1006 and their boxes 1011 to 1016, in the order of the title
        // block's fields.
        GetDlgItemTextW(dialog, 1001 + i, text, 64);
        labels.push_back(slab::os::Utf8FromWide(text));
        GetDlgItemTextW(dialog, 1011 + i, text, 64);
        offered.push_back(slab::os::Utf8FromWide(text));
      }
      SetDlgItemTextW(dialog, 1011, project);
      SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    };
  };
  std::optional<slab::design::TitleBlock> title;
  {
    // The inner scope ends this helper before the next is made, as both use the same stored
    // answer.
    InsideModalLoop typed(answer(L"滨江花园二期", IDOK));
    title = dialogs.EditTitleBlock(last);
    EXPECT_TRUE(typed.ran());
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"工程名称：", "工程编号：", "楼板编号/部位：", "计算：", "校对：", "审核："}));
  EXPECT_EQ(offered, (std::vector<std::string>{"旧工程", "2026-001", "B-1", "张三", "李四", "王五"}));
  // Only the first box was typed into, so the other fields must come back as offered.
  slab::design::TitleBlock expected = last;
  expected.project = "滨江花园二期";
  EXPECT_EQ(title, expected);

  InsideModalLoop cancelled(answer(L"不要", IDCANCEL));
  // Text was typed here as well, but Cancel must give no title block at all.
  EXPECT_EQ(dialogs.EditTitleBlock(last), std::nullopt);
  EXPECT_TRUE(cancelled.ran());
}

}  // namespace
