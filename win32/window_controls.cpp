// Creating, placing and drawing the window's controls.
#include "win32/main_window.h"
#include "slab_os/utf16.h"

#include <commctrl.h>
#include <windowsx.h>

#include <stdexcept>
#include <string>

namespace slab::win32 {
namespace {

struct NativeControl {
  const wchar_t* window_class;
  DWORD style;
  DWORD extended_style;
};

NativeControl NativeFor(const ControlSpec& spec) {
  constexpr DWORD child = WS_CHILD | WS_VISIBLE;
  switch (spec.role) {
    case ControlRole::ReportArea:
      // No horizontal scrolling: long lines wrap at the box's edge.
      return {L"EDIT", child | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
              WS_EX_CLIENTEDGE};
    case ControlRole::CalculateButton:
    case ControlRole::LoadButton:
      return {L"BUTTON", child | WS_TABSTOP | BS_PUSHBUTTON, 0};
    case ControlRole::InputBox:
      return {L"EDIT", child | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlRole::ModelList:
      return {L"COMBOBOX",
              child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 0};
    case ControlRole::InputLabel:
      // Right-aligned against its box.
      return {L"STATIC", child | SS_RIGHT | SS_NOPREFIX, 0};
    case ControlRole::ModelLabel:
      return {L"STATIC", child | SS_LEFT | SS_NOPREFIX, 0};
    case ControlRole::SectionGroup:
    case ControlRole::LoadGroup:
    case ControlRole::CatalogueGroup:
      // Frames lie below the controls they hold and never paint over them.
      return {L"BUTTON", child | BS_GROUPBOX | WS_CLIPSIBLINGS, 0};
    case ControlRole::SectionPanel:
    case ControlRole::BannerPanel:
      // A lowered bevel.
      return {L"STATIC", child | SS_OWNERDRAW | WS_CLIPSIBLINGS, 0};
    case ControlRole::SectionPicture:
      // A decoded JPEG.
      return {L"STATIC", child | SS_OWNERDRAW, 0};
    case ControlRole::BannerPicture:
      return {L"STATIC", child | SS_OWNERDRAW | SS_NOTIFY, 0};
  }
  return {L"STATIC", child, 0};
}

// Tab leaves the report area instead of typing a tab character; Return still
// starts a new line.
// The context menu is the window's: the edit entries plus the document
// commands and the load factors it has chosen.
LRESULT CALLBACK ReportAreaKeys(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
  if (message == WM_CONTEXTMENU) return SendMessageW(GetParent(edit), WM_CONTEXTMENU, wparam, lparam);
  LRESULT result = DefSubclassProc(edit, message, wparam, lparam);
  if (message == WM_GETDLGCODE && lparam) {
    const MSG* key = reinterpret_cast<const MSG*>(lparam);
    if (key->message == WM_KEYDOWN && key->wParam == VK_TAB) result &= ~(DLGC_WANTTAB | DLGC_WANTALLKEYS);
  }
  return result;
}

// The banner reports a click when the button is released over it, as a
// click on a button does: a press dragged off the picture opens nothing.
LRESULT CALLBACK BannerClicks(HWND picture, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetCapture(picture);
      return 0;
    case WM_LBUTTONUP: {
      if (GetCapture() != picture) return 0;
      ReleaseCapture();
      RECT area{};
      GetClientRect(picture, &area);
      const POINT at = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      if (PtInRect(&area, at)) {
        SendMessageW(GetParent(picture), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(picture), STN_CLICKED),
                     reinterpret_cast<LPARAM>(picture));
      }
      return 0;
    }
    default:
      return DefSubclassProc(picture, message, wparam, lparam);
  }
}

int TextWidth(HFONT font, std::wstring_view text) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return size.cx;
}

void DrawPanel(const DRAWITEMSTRUCT& item, int bevels) {
  RECT r = item.rcItem;
  FillRect(item.hDC, &r, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(item.hDC, &r, bevels == 1 ? BDR_SUNKENOUTER : EDGE_SUNKEN, BF_RECT);
}

// The picture at its own size (scaled with the screen) in the top-left
// corner; the rest of the area, or all of it when the picture did not
// decode, shows the face colour.
void DrawPicture(const DRAWITEMSTRUCT& item, const Picture& picture, UINT dpi) {
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  if (!picture) return;
  HDC memory = CreateCompatibleDC(item.hDC);
  HGDIOBJ previous = SelectObject(memory, picture.bitmap());
  const int dpi_value = static_cast<int>(dpi);
  if (dpi == USER_DEFAULT_SCREEN_DPI) {
    BitBlt(item.hDC, 0, 0, picture.width(), picture.height(), memory, 0, 0, SRCCOPY);
  } else {
    SetStretchBltMode(item.hDC, HALFTONE);
    StretchBlt(item.hDC, 0, 0, MulDiv(picture.width(), dpi_value, USER_DEFAULT_SCREEN_DPI),
               MulDiv(picture.height(), dpi_value, USER_DEFAULT_SCREEN_DPI), memory, 0, 0, picture.width(),
               picture.height(), SRCCOPY);
  }
  SelectObject(memory, previous);
  DeleteDC(memory);
}

void DrawModelItem(const DRAWITEMSTRUCT& item, int text_indent) {
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (item.itemID == static_cast<UINT>(-1)) return;
  const LRESULT length = SendMessageW(item.hwndItem, CB_GETLBTEXTLEN, item.itemID, 0);
  if (length == CB_ERR) return;
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(item.hwndItem, CB_GETLBTEXT, item.itemID, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  RECT r = item.rcItem;
  r.left += text_indent;
  DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &r,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

}  // namespace

int MainWindow::Scale(int pixels) const {
  return MulDiv(pixels, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI);
}

void MainWindow::CreateControls() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const ControlSpec& spec = Controls()[i];
    const NativeControl native = NativeFor(spec);
    const std::wstring text = slab::os::WideFromUtf8(spec.text);
    controls_[i] = CreateWindowExW(native.extended_style, native.window_class, text.c_str(), native.style, 0, 0, 0,
                                   0, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + i)),
                                   instance, nullptr);
    if (!controls_[i]) throw std::runtime_error("a control of the main window could not be created");
  }
  SetWindowSubclass(Control(ControlRole::ReportArea), ReportAreaKeys, 0, 0);
  SetWindowSubclass(Control(ControlRole::BannerPicture), BannerClicks, 0, 0);
  // The boxes take text of any length (the system's default stops at 32767
  // characters in the report and the input boxes).
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const ControlRole role = Controls()[i].role;
    if (role == ControlRole::ReportArea || role == ControlRole::InputBox) {
      SendMessageW(controls_[i], EM_SETLIMITTEXT, 0, 0);
    }
  }
  SendMessageW(Control(ControlRole::ModelList), CB_SETMINVISIBLE, slab::form::kModelListVisibleItems, 0);
  PlaceControls();
}

void MainWindow::PlaceControls() {
  const std::wstring family = slab::os::WideFromUtf8(slab::form::kFontFamily);
  HFONT font = CreateFontW(-Scale(slab::form::kFontPixelHeight), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, family.c_str());
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const slab::form::Rect r = WindowRect(Controls()[i]);
    int left = Scale(r.left);
    int width = Scale(r.width);
    int height = Scale(r.height);
    // A drop-down list's height is that of its open list; the closed box is
    // fitted below.
    if (Controls()[i].role == ControlRole::ModelList)
      height = Scale(r.height + slab::form::kModelListVisibleItems * slab::form::kModelListItemHeight + 2);
    // A label whose text is wider in this system's fonts grows to the left,
    // so its right edge stays against its box and no text is cut off.
    if (Controls()[i].role == ControlRole::InputLabel) {
      const int text_width = TextWidth(font, slab::os::WideFromUtf8(Controls()[i].text));
      if (text_width > width) {
        left -= text_width - width;
        width = text_width;
      }
    }
    SetWindowPos(controls_[i], nullptr, left, Scale(r.top), width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  if (font_) DeleteObject(font_);
  font_ = font;
  FitModelListHeight();
  InvalidateRect(window_, nullptr, TRUE);
}

void MainWindow::FitModelListHeight() {
  HWND list = Control(ControlRole::ModelList);
  SendMessageW(list, CB_SETITEMHEIGHT, 0, Scale(slab::form::kModelListItemHeight));
  // The closed box is its selection field plus the system's frame, and
  // systems differ in what they add to the field height asked for: the
  // request is corrected until the box has its design height.
  const int wanted = Scale(slab::form::LayoutOf(ControlRole::ModelList).rect.height);
  LRESULT request = SendMessageW(list, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
  for (int attempt = 0; attempt < 4 && request != CB_ERR; ++attempt) {
    RECT closed{};
    GetWindowRect(list, &closed);
    const int difference = wanted - static_cast<int>(closed.bottom - closed.top);
    if (difference == 0 || request + difference < 1) return;
    request += difference;
    SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), request);
  }
}

void MainWindow::DrawControl(const DRAWITEMSTRUCT& item) const {
  const auto index = static_cast<std::size_t>(item.CtlID) - kFirstControlId;
  if (item.CtlID < static_cast<UINT>(kFirstControlId) || index >= kControlCount) return;
  const ControlSpec& spec = Controls()[index];
  switch (spec.role) {
    case ControlRole::SectionPanel:
    case ControlRole::BannerPanel:
      DrawPanel(item, spec.bevels);
      break;
    case ControlRole::SectionPicture:
      DrawPicture(item, section_, dpi_);
      break;
    case ControlRole::BannerPicture:
      DrawPicture(item, banner_, dpi_);
      break;
    case ControlRole::ModelList:
      DrawModelItem(item, Scale(2));
      break;
    default:
      break;
  }
}

}  // namespace slab::win32
