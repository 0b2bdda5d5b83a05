// The window's handlers and what the catalogue writes in it.
#include "deck_catalogue/display_name.h"
#include "slab_calc/calculate_slab.h"
#include "win32/error_box.h"
#include "win32/main_window.h"
#include "win32/utf16.h"

namespace win32ui {
namespace {

// GetWindowTextW ends the text with a NUL that counts against the buffer size, hence the extra
// character; the second resize drops it and trims to what was really copied. An empty control
// gives an empty string.
std::wstring WindowText(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The fourteen boxes in the order of the inputs, Edit1 to Edit14.
std::wstring BoxName(slab::Input input) { return L"Edit" + std::to_wstring(slab::Index(input) + 1); }

}  // namespace

HWND MainWindow::InputBox(slab::Input input) const { return Control(BoxName(input)); }

// The flush sits in a destructor so that the report is written out both when the handler returns
// and when it throws, and in either case before control goes back to RunHandler.
void MainWindow::Run(const std::function<void()>& handler) {
  RunHandler([&] {
    struct FlushOnExit {
      EditReport& report;
      ~FlushOnExit() { report.Flush(); }
    } flush{*report_};
    handler();
  });
}

void MainWindow::Button1Click() {
  Run([this] {
    // All the boxes are read first, as unparsed UTF-8 text; the calculation then writes to the
    // report, which Run flushes.
    slab::BoxTexts texts;
    for (std::size_t i = 0; i < slab::kInputCount; ++i) {
      texts[i] = Utf16ToUtf8(WindowText(InputBox(static_cast<slab::Input>(i))));
    }
    slab::CalculateSlab(texts, *report_, separator_);
  });
}

void MainWindow::Button2Click() {
  Run([this] { catalogue_.LoadSections(*this, separator_); });
}

void MainWindow::ComboBox1Change() {
  // The catalogue gets the window itself and works through the list and box methods below.
  Run([this] { catalogue_.ApplySection(*this, separator_); });
}

void MainWindow::FormCreate() { Button2Click(); }

void MainWindow::FormShow() { Button2Click(); }

void MainWindow::ClearModelList() { SendMessageW(Control(L"ComboBox1"), CB_RESETCONTENT, 0, 0); }

void MainWindow::AddModel(std::string_view name_bytes) {
  // The catalogue's bytes pass through DisplayName before they are converted as UTF-8.
  const std::wstring name = Utf8ToUtf16(deck::DisplayName(name_bytes));
  SendMessageW(Control(L"ComboBox1"), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

void MainWindow::SelectModel(int index) { SendMessageW(Control(L"ComboBox1"), CB_SETCURSEL, index, 0); }

// With no entry selected the combo box answers CB_ERR, which callers see as -1.
int MainWindow::SelectedModel() const {
  const LRESULT selected = SendMessageW(Control(L"ComboBox1"), CB_GETCURSEL, 0, 0);
  return selected == CB_ERR ? -1 : static_cast<int>(selected);
}

void MainWindow::SetBoxText(slab::Input box, std::string_view text) {
  SetWindowTextW(InputBox(box), Utf8ToUtf16(text).c_str());
}

}  // namespace win32ui
