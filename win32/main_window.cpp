/*
 * Runs the main window: it creates the native controls, turns Windows messages into calls on the
 * form's behaviour and the document commands, and serves both as their view. Messages enter at
 * Procedure, which finds the object stored with the window handle and passes them to HandleMessage
 * under a guard; WM_COMMAND goes on to OnCommand. Construction itself causes messages, so handlers
 * test form_ and documents_ before using them. Show must follow construction, because the form
 * prepares itself again there before the window appears.
 */
#include "win32/main_window.h"

#include <shellapi.h>
#include <windowsx.h>

#include <cwchar>
#include <stdexcept>

#include "slab_sheet/sheet_date.h"
#include "slab_os/regional_separator.h"
#include "win32/application_texts.h"
#include "win32/error_box.h"
#include "win32/report_area_menu.h"
#include "win32/resource_ids.h"
#include "win32/sheet_dialogs.h"
#include "slab_os/utf16.h"

namespace slab::win32 {
namespace {

constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
  // Runs once per process, so later windows reuse the class. A failed registration shows up when
  // CreateWindowExW returns null.
  static const bool registered = [instance, procedure] {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = procedure;
    c.hInstance = instance;
    c.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(SLAB_ICON), IMAGE_ICON,
                                            GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    c.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(SLAB_ICON), IMAGE_ICON,
                                              GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour passed as a class brush has to be given as its index plus one.
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    c.lpszClassName = kWindowClass.data();
    return RegisterClassExW(&c) != 0;
  }();
  (void)registered;
}

OpenAddressFunction& CurrentOpener() {
  static OpenAddressFunction open = [](HWND owner, std::wstring_view address) {
    // ShellExecuteW needs a NUL at the end, which a view does not promise.
    const std::wstring file(address);
    ShellExecuteW(owner, nullptr, file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  };
  return open;
}

// The window's outer size for the client area at `dpi`.
SIZE OuterSize(UINT dpi) {
  // Scales the design size from 96 dpi: a width of 600 becomes 900 at 144 dpi.
  RECT r = {0, 0, MulDiv(slab::form::kClientSize.width, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI),
            MulDiv(slab::form::kClientSize.height, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI)};
  // Adds the caption and borders around the client area, which moves left and top below zero; the
  // size is therefore taken as a difference.
  AdjustWindowRectExForDpi(&r, kWindowStyle, FALSE, 0, dpi);
  return {r.right - r.left, r.bottom - r.top};
}

}  // namespace

void OpenAddress(HWND owner, std::wstring_view address) { CurrentOpener()(owner, address); }

OpenAddressFunction SetOpenAddressFunction(OpenAddressFunction open) {
  OpenAddressFunction previous = std::move(CurrentOpener());
  if (open) CurrentOpener() = std::move(open);
  return previous;
}

MainWindow::MainWindow(slab::catalogue::DeckCatalogue& catalogue, slab::calc::DecimalSeparator separator,
                       slab::form::Preferences& preferences) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterWindowClass(instance, Procedure);
  const std::wstring caption = slab::os::WideFromUtf8(slab::form::kWindowCaption);
  // The size is provisional, as the dpi can be asked only of an existing window. The last argument
  // carries this object to WM_NCCREATE.
  window_ = CreateWindowExW(0, kWindowClass.data(), caption.c_str(), kWindowStyle, slab::form::kWindowPosition.left,
                            slab::form::kWindowPosition.top, slab::form::kClientSize.width,
                            slab::form::kClientSize.height, nullptr, nullptr, instance, this);
  if (!window_) throw std::runtime_error("the main window could not be created");
  // The position is the design position on every screen; the size follows
  // the resolution of the screen the window opens on.
  dpi_ = GetDpiForWindow(window_);
  const SIZE outer = OuterSize(dpi_);
  SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  section_ = DecodePicture(ResourceBytes(SLAB_SECTION_PICTURE));
  banner_ = DecodePicture(ResourceBytes(SLAB_BANNER_PICTURE));
  CreateControls();
  // Made after the controls, so what they send while being created finds form_ null and is
  // ignored.
  form_ = std::make_unique<slab::form::SlabForm>(static_cast<slab::form::FormView&>(*this), catalogue,
                                                 std::move(separator), preferences);
  form_->Created();
  // Windows has no PDF writer: the sheet is HTML.
  documents_ = std::make_unique<slab::form::DocumentCommands>(static_cast<slab::form::FormView&>(*this), catalogue,
                                                              *form_, preferences, slab::form::PdfWriter{},
                                                              slab::sheet::TodaysSheetDate);
  dialogs_ = std::make_unique<SheetDialogs>(window_);
}

// Closing the window has already set window_ to null, so it is destroyed here only if it still
// exists. The font goes last, when no child window is left to draw with it.
MainWindow::~MainWindow() {
  if (window_) DestroyWindow(window_);
  if (font_) DeleteObject(font_);
}

void MainWindow::Show(int show_command) {
  form_->AboutToShow();
  ShowWindow(window_, show_command);
  UpdateWindow(window_);
  // Keeps the focus that activation gave to a child. If the focus is elsewhere, or on the main
  // window itself, the report area gets it.
  if (!IsChild(window_, GetFocus())) SetFocus(Control(ControlRole::ReportArea));
}

// An unknown name gives null, unlike ControlId, which throws.
HWND MainWindow::Control(std::wstring_view name) const {
  const auto index = ControlIndex(name);
  return index ? controls_[*index] : nullptr;
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // CreateWindowExW has not returned yet, so window_ is set here for the messages handled during
  // creation.
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages that arrive before WM_NCCREATE have no object to go to.
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  // Nothing may unwind through the system's code that called us.
  LRESULT result = 0;
  // When the handling throws, the error is shown and the answer stays 0.
  RunGuarded([&] { result = self->HandleMessage(message, wparam, lparam); });
  return result;
}

// Cases that return have answered the message; those that break leave it to the system's default
// handling.
LRESULT MainWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wparam), HIWORD(wparam));
      return 0;
    case WM_CONTEXTMENU:
      // Passed on by the report area, whose menu this is.
      if (form_ && reinterpret_cast<HWND>(wparam) == Control(ControlRole::ReportArea)) {
        ShowReportAreaMenu(Control(ControlRole::ReportArea), {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)},
                           form_->load_factors());
        return 0;
      }
      break;
    case WM_DRAWITEM:
      DrawControl(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_MEASUREITEM:
      // The model list's rows have their design height; the selection field
      // is fitted to the box's height once the list exists.
      reinterpret_cast<MEASUREITEMSTRUCT*>(lparam)->itemHeight =
          static_cast<UINT>(Scale(slab::form::kModelListItemHeight));
      return TRUE;
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      // This brush belongs to the system and must not be deleted.
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ACTIVATE:
      OnActivate(LOWORD(wparam) != WA_INACTIVE);
      // The default handling would put the focus on the main window itself and undo what
      // OnActivate did.
      return 0;
    case WM_SETTINGCHANGE:
      // The message comes for many settings, and lparam may be null; "intl" names the regional
      // ones.
      if (form_ && lparam && std::wcscmp(reinterpret_cast<const wchar_t*>(lparam), L"intl") == 0) {
        form_->RegionalSettingsChanged(slab::os::RegionalSeparator());
      }
      return 0;
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      window_ = nullptr;
      break;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

// Menu commands and controls share one range of numbers, so the document commands are tried first,
// then the load factors, and what remains is read as a control.
void MainWindow::OnCommand(int id, int code) {
  if (documents_ && RunDocumentCommand(id)) return;
  if (const auto factors = LoadFactorsOfCommand(id); factors && form_) {
    form_->ChooseLoadFactors(*factors);
    return;
  }
  // Identifier 101 gives place 1, the Calculate button. One below 100 wraps to a huge value, which
  // the test below rejects.
  const auto index = static_cast<std::size_t>(id - kFirstControlId);
  // Controls notify while they are being made, before the behaviour exists.
  if (!form_ || id < kFirstControlId || index >= kControlCount) return;
  switch (Controls()[index].role) {
    case ControlRole::CalculateButton:
      if (code == BN_CLICKED) form_->Calculate();
      break;
    case ControlRole::LoadButton:
      if (code == BN_CLICKED) form_->LoadCatalogue();
      break;
    case ControlRole::ModelList:
      // Selecting by program sends no notification: only the user's choice
      // applies a model.
      if (code == CBN_SELCHANGE) form_->ApplyPickedModel();
      break;
    case ControlRole::BannerPicture:
      if (code == STN_CLICKED) form_->OpenMakerPage();
      break;
    default:
      break;
  }
}

bool MainWindow::RunDocumentCommand(int id) {
  // A number that is no document command matches no case, and the false below lets OnCommand go
  // on.
  switch (static_cast<DocumentCommand>(id)) {
    case DocumentCommand::SaveSheet: documents_->SaveSheet(*dialogs_); return true;
    case DocumentCommand::PrintSheet: documents_->PrintSheet(*dialogs_); return true;
    case DocumentCommand::SaveInputs: documents_->SaveInputs(*dialogs_); return true;
    case DocumentCommand::OpenInputs: documents_->OpenInputs(*dialogs_); return true;
  }
  return false;
}

void MainWindow::OnActivate(bool active) {
  if (!active) {
    // Remembered so that returning from another window or a dialog puts the user back in the same
    // box.
    focus_ = GetFocus();
  } else {
    // With nothing remembered, as at the first activation, or a control that is gone, the report
    // area takes the focus.
    SetFocus(IsChild(window_, focus_) ? focus_ : Control(ControlRole::ReportArea));
  }
}

void MainWindow::OnDpiChanged(UINT dpi, const RECT& suggested) {
  dpi_ = dpi;
  // Uses the rectangle Windows suggests for the new screen; OuterSize serves only the first
  // sizing.
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  PlaceControls();
}

// Whether a browser opens or not, the window stays as it is.
void MainWindow::OpenMakerPage() { OpenAddress(window_, MakerWebAddress()); }

}  // namespace slab::win32
