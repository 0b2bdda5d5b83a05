// What the window takes from the system's settings: the regional decimal
// symbol, read again when it changes, and the screen's resolution.
#include "window_fixture.h"

namespace {

// Sets the user's decimal symbol for one test and puts the old one back.
class UserDecimalSymbol {
 public:
  explicit UserDecimalSymbol(const wchar_t* symbol) {
    // The old symbol is read before the new one is set, as the destructor needs it. The 8 is the
    // buffer's size in characters.
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, old_, 8);
    changed_ = SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol) != 0;
  }
  // Runs also when an ASSERT leaves the test early, so the user's own setting comes back.
  ~UserDecimalSymbol() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, old_); }
  bool changed() const { return changed_; }

 private:
  wchar_t old_[8] = {};
  bool changed_ = false;
};

TEST_F(Win32WindowTest, ACommaSetAsDecimalSymbolWhileRunningReadsAndWritesTheReport) {
  CopySampleCatalogue();
  Start();
  // Set only after Start, so the window began with the old symbol and has to take up the change.
  const UserDecimalSymbol comma(L",");
  ASSERT_TRUE(comma.changed());
  // SetLocaleInfoW tells no window about the change, so the test sends the message itself; "intl"
  // names the regional settings.
  SendMessageW(window_->handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  for (int i = 1; i <= 14; ++i) {
    const std::wstring name = L"Edit" + std::to_wstring(i);
    std::wstring text = Text(Control(name.c_str()));
    // The boxes were filled with points, so each is rewritten to suit the new symbol.
    for (wchar_t& c : text) c = c == L'.' ? L',' : c;
    SetText(name.c_str(), text.c_str());
  }
  SetText(L"Edit7", L"2,7");
  Click(L"Button1");
  const std::wstring report = Text(Control(L"Memo1"));
  EXPECT_NE(report.find(L"2,7"), std::wstring::npos);
  EXPECT_EQ(report, CoreReport(","));
}

TEST_F(Win32WindowTest, OnAScreenOfHalfAgainTheResolutionEverythingGrowsInProportion) {
  ExpectErrorBoxes(2);
  const HWND window = Start().handle();
  RECT suggested{};
  GetWindowRect(window, &suggested);
  // 144 dots per inch is one and a half times the standard 96.
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  const auto placed = [&](const wchar_t* name) { return ClientRectOf(Control(name), window); };
  // Memo1 at (543, 17), 482 x 504; Edit1 at (9 + 164, 254 + 17), 87 x 22.
  const RECT memo = placed(L"Memo1");
  EXPECT_EQ(memo.left, 815);  // 543 * 1.5, rounded
  EXPECT_EQ(memo.top, 26);
  EXPECT_EQ(memo.right - memo.left, 723);
  EXPECT_EQ(memo.bottom - memo.top, 756);
  const RECT edit = placed(L"Edit1");
  // 9 + 164 is 173, times 1.5 is 259.5, rounded to 260; likewise 271 gives 406.5 and then 407.
  EXPECT_EQ(edit.left, 260);
  EXPECT_EQ(edit.top, 407);
  EXPECT_EQ(edit.right - edit.left, 131);
  EXPECT_EQ(edit.bottom - edit.top, 33);
  const RECT list = placed(L"ComboBox1");
  EXPECT_EQ(list.bottom - list.top, 33);
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control(L"Edit1"), WM_GETFONT, 0, 0)), sizeof font, &font);
  // 11 times 1.5 is 16.5, rounded to 17 with the sign kept.
  EXPECT_EQ(font.lfHeight, -17);
}

}  // namespace
