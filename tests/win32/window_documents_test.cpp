// The report area's document commands in the native window: the context
// menu holds them with their shortcuts, the keys run them, a sheet and the
// inputs are saved to the test's folder and opened back, printing hands an
// HTML file to the browser, and errors come in the box. The file dialogs are
// answered by the test; everything else is the window's.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "win32/report_area_menu.h"
#include "win32/sheet_dialogs.h"
#include "slab_os/utf16.h"
#include "window_fixture.h"

namespace {

// Stands in for the file and title dialogs so that no command waits for a user: each file question
// is answered with the one path given at construction, and replacing is always confirmed. Only
// printing goes on to the native dialogs, so the test covers the real temporary file.
class PreparedDialogs final : public slab::form::DocumentDialogs {
 public:
  PreparedDialogs(HWND owner, std::string path) : native_(owner), path_(std::move(path)) {}
  std::optional<slab::design::TitleBlock> EditTitleBlock(const slab::design::TitleBlock& last) override {
    // As if the user had pressed OK without changing anything.
    return last;
  }
  std::optional<slab::form::SheetTarget> ChooseSheetFile(std::string_view suggested, bool pdf) override {
    // Kept so that a test can check the file name the window proposed.
    suggested_ = std::string(suggested);
    EXPECT_FALSE(pdf) << "Windows offers HTML only";
    return slab::form::SheetTarget{path_, slab::form::SheetType::Html};
  }
  std::optional<std::string> ChooseInputsFileToSave(std::string_view) override { return path_; }
  std::optional<std::string> ChooseInputsFileToOpen() override { return path_; }
  bool ConfirmReplace(std::string_view) override { return true; }
  // The window's own printing: a temporary file for the browser.
  void Print(std::string_view document, slab::form::SheetType type, std::string_view title) override {
    native_.Print(document, type, title);
  }
  std::string suggested_;

 private:
  slab::win32::SheetDialogs native_;
  std::string path_;
};

std::string FileBytes(const std::filesystem::path& path) {
  // Binary mode keeps line ends and NUL bytes as written. A file that cannot be opened gives an
  // empty string, so the content checks fail instead of throwing.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Win32DocumentsTest : public Win32WindowTest {
 protected:
  // Makes `name` in the test's folder the answer to the file dialogs that follow. The window takes
  // over the dialogs object, so the returned reference must not be used after the next Answer or
  // once the window is gone.
  PreparedDialogs& Answer(const char* name) {
    path_ = Folder() / name;
    auto dialogs = std::make_unique<PreparedDialogs>(window_->handle(), slab::os::Utf8FromWide(path_.native()));
    // Taken before the move, which leaves `dialogs` empty.
    PreparedDialogs& answered = *dialogs;
    window_->SetDocumentDialogs(std::move(dialogs));
    return answered;
  }
  void Run(slab::win32::DocumentCommand command) const {
    SendMessageW(window_->handle(), WM_COMMAND, MAKEWPARAM(static_cast<int>(command), 0), 0);
  }
  // A key pressed with Ctrl (and Shift) held, through the program's message loop.
  void PressWithControl(WORD key, bool shift) const {
    // A posted WM_KEYDOWN does not say that Ctrl or Shift is down; shortcut handling reads that
    // from the thread's keyboard state, which is therefore set by hand and put back afterwards.
    BYTE saved[256];
    GetKeyboardState(saved);
    BYTE held[256];
    std::copy(std::begin(saved), std::end(saved), std::begin(held));
    // The high bit of an entry means that the key is down.
    held[VK_CONTROL] = 0x80;
    held[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(held);
    // Posted and not sent, since a sent message goes straight to the control and would bypass the
    // loop in which shortcuts are recognised.
    PostMessageW(Control(L"Memo1"), WM_KEYDOWN, key, 1);
    Pump();
    // Only after Pump, because the key is handled there and must still find Ctrl held.
    SetKeyboardState(saved);
  }
  std::filesystem::path path_;
};

TEST_F(Win32DocumentsTest, ContextMenuKeepsTheEditEntriesAndAddsTheFourCommands) {
  CopySampleCatalogue();
  Start();
  HMENU menu = slab::win32::BuildReportAreaMenu(Control(L"Memo1"), window_->load_factors());
  std::vector<std::string> entries;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[64] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
    // A separator has no text, so an empty string is listed as "-".
    entries.push_back(text[0] ? slab::os::Utf8FromWide(text) : "-");
  }
  DestroyMenu(menu);
  const auto first = std::find(entries.begin(), entries.end(), "保存计算书…\tCtrl+S");
  ASSERT_NE(first, entries.end());
  // Five entries from one before the found one, so the separator that sets the commands apart is
  // checked along with their order.
  const std::vector<std::string> ours(first - 1, first + 4);
  EXPECT_EQ(ours, (std::vector<std::string>{"-", "保存计算书…\tCtrl+S", "打印计算书…\tCtrl+P",
                                            "保存输入…\tCtrl+Shift+S", "打开输入…\tCtrl+O"}));
  EXPECT_NE(std::find(entries.begin(), entries.end(), "复制(&C)"), entries.end());
  EXPECT_NE(std::find(entries.begin(), entries.end(), "全选(&A)"), entries.end());
}

TEST_F(Win32DocumentsTest, ShortcutsRunTheirCommands) {
  CopySampleCatalogue();
  Start();
  SetText(L"Memo1", L"typed by the user");
  Answer("slab.csv");
  // Shift is all that tells Ctrl+Shift+S from Ctrl+S; the file's content shows which command ran,
  // a CSV header here and HTML below.
  PressWithControl('S', true);
  // rfind with position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(FileBytes(path_).rfind("id,model,B1,", 0), 0u);
  PreparedDialogs& dialogs = Answer("sheet.html");
  PressWithControl('S', false);
  EXPECT_NE(FileBytes(path_).find("<html"), std::string::npos);
  EXPECT_EQ(dialogs.suggested_.substr(dialogs.suggested_.size() - 5), ".html");
  PressWithControl('P', false);
  ASSERT_EQ(opened_.size(), 1u);
  // The printed file lies outside the test's folder, which TearDown removes, so it is deleted
  // here.
  std::filesystem::remove(opened_[0]);
  // None of the three commands may write over what stands in the report area.
  EXPECT_EQ(Text(Control(L"Memo1")), L"typed by the user");
}

TEST_F(Win32DocumentsTest, PrintingOpensTheSheetAsAnHtmlFile) {
  CopySampleCatalogue();
  Start();
  // Printing asks for no file name, so this path is not used.
  Answer("unused");
  Run(slab::win32::DocumentCommand::PrintSheet);
  ASSERT_EQ(opened_.size(), 1u);
  const std::filesystem::path file(opened_[0]);
  EXPECT_EQ(file.extension(), ".html");
  const std::string html = FileBytes(file);
  EXPECT_NE(html.find("<html"), std::string::npos);
  EXPECT_NE(html.find("计算书"), std::string::npos);
  // Printed again, the same file is written over; when the program ends it
  // is removed, not left in the temporary folder for good.
  Run(slab::win32::DocumentCommand::PrintSheet);
  ASSERT_EQ(opened_.size(), 2u);
  EXPECT_EQ(opened_[1], opened_[0]);
  EXPECT_TRUE(std::filesystem::exists(file));
  // Destroying the window stands for the program's end here; opened_ belongs to the fixture and
  // keeps the path.
  window_.reset();
  Pump();
  EXPECT_FALSE(std::filesystem::exists(file)) << "the printed sheet outlived the window";
  // Does nothing when the file is gone already; it clears up only after a failed check.
  std::filesystem::remove(file);
}

// A NUL in a header cell is quoted whole: the box shows it as U+2400 and the
// message goes on after it.
TEST_F(Win32DocumentsTest, AHeaderCellHoldingANulIsShownWhole) {
  CopySampleCatalogue();
  Start();
  Answer("header.csv");
  {
    // The length is given because the literal holds a NUL, at which a plain conversion would stop:
    // six characters up to the first line end and four after it make 10. The temporary stream
    // closes at the end of the statement, so the file is complete before it is opened.
    std::ofstream(path_, std::ios::binary) << std::string("a\0b,L\n1,3\n", 10);
  }
  // The system's box reads its text up to the first NUL, while the recorder gets the whole view,
  // so only the real box can show that nothing is cut off.
  const std::wstring shown = AnswerRealBox([this] { Run(slab::win32::DocumentCommand::OpenInputs); });
  EXPECT_NE(shown.find(L"holds no slab inputs: line 1: no column can be named \"a\u2400b\"; the columns are id,"),
            std::wstring::npos)
      << slab::os::Utf8FromWide(shown);
  EXPECT_EQ(shown.back(), L'.');
}

TEST_F(Win32DocumentsTest, InputsSavedAndOpenedBack) {
  CopySampleCatalogue();
  Start();
  ChooseModel(1);
  // The spaces and the comma must survive the round trip, so the box is saved as typed and not as
  // a parsed number.
  SetText(L"Edit7", L" 3,5 ");
  const std::vector<std::wstring> saved = BoxTexts();
  Answer("slab.csv");
  Run(slab::win32::DocumentCommand::SaveInputs);
  EXPECT_EQ(FileBytes(path_).rfind("id,model,B1,", 0), 0u);

  ChooseModel(0);
  SetText(L"Edit5", L"1");
  // Makes sure there is something to restore; otherwise opening could do nothing and still pass.
  ASSERT_NE(BoxTexts(), saved);
  Run(slab::win32::DocumentCommand::OpenInputs);
  EXPECT_EQ(BoxTexts(), saved);
  // The model is not among the box texts and needs its own check.
  EXPECT_EQ(SendMessageW(Control(L"ComboBox1"), CB_GETCURSEL, 0, 0), 1);
}

TEST_F(Win32DocumentsTest, ErrorsComeInTheErrorBoxAndChangeNothing) {
  CopySampleCatalogue();
  Start();
  // The last character is the letter o, not a zero.
  SetText(L"Edit5", L"8o");
  SetText(L"Memo1", L"kept");
  Answer("sheet.html");
  ExpectErrorBoxes(1);
  Run(slab::win32::DocumentCommand::SaveSheet);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(slab::os::Utf8FromWide(boxes_[0].text), "'8o' is not a valid floating point value.");
  EXPECT_FALSE(std::filesystem::exists(path_));

  Answer("missing.csv");
  const std::vector<std::wstring> before = BoxTexts();
  // The count is added to the boxes already recorded, so with one shown this allows two in total.
  ExpectErrorBoxes(1);
  Run(slab::win32::DocumentCommand::OpenInputs);
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(slab::os::Utf8FromWide(boxes_[1].text).rfind("Cannot open file", 0), 0u);
  EXPECT_EQ(BoxTexts(), before);
  EXPECT_EQ(Text(Control(L"Memo1")), L"kept");
}

}  // namespace
