// The player's window: CreateWindowExW, TrackPopupMenu, GetOpenFileNameW and an EDIT memo.
#include "platform/win32/desktop/win32_menu_window.h"

#include <commdlg.h>

#include "platform/win32/desktop/box_stop_timer.h"
#include "platform/win32/os/wide_text.h"

namespace wrenly::platform::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"WrenlyPlayerWindow";
constexpr UINT kLookMs = 50;
constexpr DWORD kMenuStyle = WS_POPUP;
constexpr DWORD kStepStyle = WS_OVERLAPPEDWINDOW;

// The captions have no mnemonics: a typed character picks the first item whose caption begins
// with it, letters in either case.
LRESULT ItemOfCharacter(wchar_t typed, HMENU menu) {
  wchar_t key[2] = {typed, L'\0'};
  CharUpperW(key);
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    wchar_t first[2] = {};
    if (GetMenuStringW(menu, static_cast<UINT>(i), first, 2, MF_BYPOSITION) == 0) continue;
    CharUpperW(first);
    if (first[0] == key[0]) return MAKELRESULT(i, MNC_EXECUTE);
  }
  return MAKELRESULT(0, MNC_IGNORE);
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MENUCHAR) {
    return ItemOfCharacter(static_cast<wchar_t>(LOWORD(wParam)), reinterpret_cast<HMENU>(lParam));
  }
  if (message == WM_SIZE) {  // the memo fills the window whatever size the user gives it
    HWND memo = GetWindow(window, GW_CHILD);
    if (memo != nullptr) MoveWindow(memo, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// A timer procedure gets no context of its own: the session of the menu that is open.
thread_local Session* menu_session = nullptr;

void CALLBACK EndMenuOnStop(HWND, UINT, UINT_PTR, DWORD) {
  if (menu_session != nullptr && menu_session->StopRequested() != 0) EndMenu();
}

// An "&" in a caption is shown as written, not taken as a mnemonic.
std::wstring MenuText(std::string_view caption) {
  std::wstring text;
  for (const wchar_t c : WideFromSjis(caption)) {
    text += c;
    if (c == L'&') text += L'&';
  }
  return text;
}

// "description|pattern;pattern" as the dialog's pairs, each ended by a zero, the list by two.
std::wstring FilterPairs(std::string_view filter) {
  std::wstring pairs = WideFromSjis(filter);
  for (wchar_t& c : pairs) {
    if (c == L'|') c = L'\0';
  }
  pairs.push_back(L'\0');
  pairs.push_back(L'\0');
  return pairs;
}

// `activate`: the window takes the keyboard, as the menu's window does; the step display leaves
// it with the window the macro works in.
void SetPlace(HWND window, HWND after, const Rect& place, bool activate) {
  SetWindowPos(window, after, place.left, place.top, place.right - place.left,
               place.bottom - place.top,
               SWP_FRAMECHANGED | SWP_SHOWWINDOW | (activate ? 0u : SWP_NOACTIVATE));
}

}  // namespace

Win32MenuWindow::~Win32MenuWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
  if (font_ != nullptr) DeleteObject(font_);
}

HWND Win32MenuWindow::Window() {
  if (window_ != nullptr) return window_;
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_MENU + 1);
  windowClass.lpszClassName = kWindowClass;
  RegisterClassExW(&windowClass);
  window_ = CreateWindowExW(WS_EX_TOPMOST, kWindowClass, title_.c_str(), kMenuStyle, 0, 0, 0, 0,
                            nullptr, nullptr, instance, nullptr);
  if (window_ == nullptr) return nullptr;
  memo_ = CreateWindowExW(0, L"EDIT", L"",
                          WS_CHILD | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, 0,
                          0, 0, window_, nullptr, instance, nullptr);
  return window_;
}

void Win32MenuWindow::SetTitle(std::string_view title) {
  title_ = WideFromSjis(title);
  if (window_ != nullptr) SetWindowTextW(window_, title_.c_str());
}

MenuChoice Win32MenuWindow::ShowMenu(const Rect& place, const std::vector<std::string>& captions) {
  if (session_.StopRequested() != 0) return {MenuOutcome::Stopped, -1};
  HWND window = Window();
  if (window == nullptr) return {MenuOutcome::Dismissed, -1};
  SetPlace(window, HWND_TOPMOST, place, true);
  SetForegroundWindow(window);
  HMENU menu = CreatePopupMenu();
  for (std::size_t i = 0; i < captions.size(); ++i) {
    AppendMenuW(menu, MF_STRING, i + 1, MenuText(captions[i]).c_str());
  }
  menu_session = &session_;
  const UINT_PTR timer = SetTimer(nullptr, 0, kLookMs, EndMenuOnStop);
  const BOOL command = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN,
                                      place.left, place.bottom, 0, window, nullptr);
  KillTimer(nullptr, timer);
  menu_session = nullptr;
  DestroyMenu(menu);
  // The keyboard goes back to the window the user came from, which the macro works in.
  ShowWindow(window, SW_HIDE);
  if (session_.StopRequested() != 0) return {MenuOutcome::Stopped, -1};
  if (command <= 0) return {MenuOutcome::Dismissed, -1};
  return {MenuOutcome::Picked, command - 1};
}

std::optional<std::string> Win32MenuWindow::AskOpenFile(std::string_view filter) {
  if (session_.StopRequested() != 0) return std::nullopt;
  const std::wstring pairs = FilterPairs(filter);
  wchar_t path[MAX_PATH * 4] = {};
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = Window();
  dialog.lpstrFilter = pairs.c_str();
  dialog.lpstrFile = path;
  dialog.nMaxFile = static_cast<DWORD>(std::size(path));
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_EXPLORER | OFN_NOCHANGEDIR;
  BOOL chosen = FALSE;
  {
    const BoxStopTimer stopTimer(session_);
    chosen = GetOpenFileNameW(&dialog);
  }
  if (!chosen || session_.StopRequested() != 0) return std::nullopt;
  return SjisFromWide(path);
}

void Win32MenuWindow::ShowStepDisplay(const Rect& place, int fontSize) {
  HWND window = Window();
  if (window == nullptr) return;
  if (font_ == nullptr) {
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(fontSize, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    font_ = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        FIXED_PITCH | FF_MODERN, nullptr);
    SendMessageW(memo_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  }
  SetWindowLongPtrW(window, GWL_STYLE, kStepStyle);
  ShowWindow(memo_, SW_SHOW);
  SetPlace(window, HWND_TOPMOST, place, false);
  RECT client;
  GetClientRect(window, &client);
  MoveWindow(memo_, 0, 0, client.right, client.bottom, TRUE);
}

void Win32MenuWindow::AppendStepLine(std::string_view line) {
  if (memo_ == nullptr) return;
  const std::wstring text = WideFromSjis(line) + L"\r\n";
  const LRESULT end = SendMessageW(memo_, WM_GETTEXTLENGTH, 0, 0);
  SendMessageW(memo_, EM_SETSEL, static_cast<WPARAM>(end), end);
  SendMessageW(memo_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  UpdateWindow(memo_);
}

void Win32MenuWindow::EndStepDisplay(int width, int height) {
  if (window_ == nullptr) return;
  RECT outer;
  GetWindowRect(window_, &outer);
  SetWindowLongPtrW(window_, GWL_STYLE, kMenuStyle);
  SetPlace(window_, HWND_NOTOPMOST, {outer.left, outer.top, outer.left + width, outer.top + height},
           false);
}

}  // namespace wrenly::platform::win32
