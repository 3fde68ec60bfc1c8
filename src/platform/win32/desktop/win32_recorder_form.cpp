// The recorder's window in plain Win32, laid out as the recorder's window is everywhere.
#include "platform/win32/desktop/win32_recorder_form.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <commdlg.h>

#include <algorithm>

#include "common/text/encoding.h"
#include "platform/win32/desktop/box_stop_timer.h"
#include "platform/win32/os/wide_text.h"

namespace wrenly::platform::win32 {
namespace {

constexpr wchar_t kClassName[] = L"WrenlyScribbetForm";
constexpr int kPanelHeight = 53;
constexpr UINT_PTR kShowLinesTimer = 1;
// Posted by the request to stop, from the console's handler thread.
constexpr UINT kStopRequested = WM_APP + 1;

enum ControlId { kMemo = 100, kQuit, kStop, kTimeCount, kColour, kTitle };

std::wstring Wide(std::string_view utf8) { return WideFromSjis(text::Sjis(utf8)); }

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(std::max(size, 0)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                      nullptr, nullptr);
  return utf8;
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* form = reinterpret_cast<Win32RecorderForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  std::intptr_t result = 0;
  if (form != nullptr && form->Handle(message, wParam, lParam, result)) return result;
  return DefWindowProcW(window, message, wParam, lParam);
}

void PostStopRequested(void* window) {
  PostMessageW(static_cast<HWND>(window), kStopRequested, 0, 0);
}

void RegisterFormClass() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = FormProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);  // a second registration fails harmlessly
}

}  // namespace

struct Win32RecorderForm::Controls {
  HWND memo = nullptr;
  HWND quit = nullptr;
  HWND stop = nullptr;
  HWND timeCount = nullptr;
  HWND colour = nullptr;
  HWND title = nullptr;
};

Win32RecorderForm::Win32RecorderForm(RecorderFormOwner& owner, const RecorderFormSpec& spec,
                                     Win32RecorderInput& input, Session& session,
                                     const StopRequest& stop)
    : owner_(owner),
      input_(input),
      session_(session),
      stop_(stop),
      caption_(WideFromSjis(spec.caption)),
      intervalMs_(spec.intervalMs),
      controls_(std::make_unique<Controls>()) {
  RegisterFormClass();
  const Rect& outer = spec.outer;
  // Title bar with the close box only; always on top of other windows.
  window_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_CONTROLPARENT, kClassName, caption_.c_str(),
                            WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN, outer.left,
                            outer.top, outer.right - outer.left, outer.bottom - outer.top, nullptr,
                            nullptr, GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) return;
  CreateControls();
  input_.Register(window_);
  Layout();
  // Idle, the window sleeps until input, a timer of its own or the request to stop wakes it.
  stop_.SetWake(PostStopRequested, window_);
}

Win32RecorderForm::~Win32RecorderForm() {
  if (window_ == nullptr) return;
  stop_.SetWake(nullptr, nullptr);
  DestroyWindow(static_cast<HWND>(window_));
  if (font_ != nullptr) DeleteObject(static_cast<HFONT>(font_));
}

void Win32RecorderForm::CreateControls() {
  const auto parent = static_cast<HWND>(window_);
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  const auto make = [&](const wchar_t* kind, const std::wstring& label, DWORD style, int id) {
    return CreateWindowExW(kind == std::wstring_view(L"EDIT") ? WS_EX_CLIENTEDGE : 0, kind,
                           label.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0, 0, 10, 10,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                           nullptr);
  };
  Controls& c = *controls_;
  c.memo = make(L"EDIT", L"",
                ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN | WS_VSCROLL, kMemo);
  SendMessageW(c.memo, EM_SETLIMITTEXT, 0, 0);  // no limit: a recording may be long
  c.quit = make(L"BUTTON", Wide("終了(&Q)"), BS_PUSHBUTTON, kQuit);
  c.stop = make(L"BUTTON", Wide("停止(&S)"), BS_PUSHBUTTON, kStop);
  c.timeCount = make(L"BUTTON", Wide("時間も計測"), BS_AUTOCHECKBOX, kTimeCount);
  c.colour = make(L"BUTTON", Wide("色"), BS_PUSHBUTTON, kColour);
  c.title = make(L"BUTTON", Wide("タ"), BS_PUSHBUTTON, kTitle);
  font_ = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                      DEFAULT_PITCH | FF_DONTCARE, Wide("ＭＳ Ｐゴシック").c_str());
  for (HWND control : {c.memo, c.quit, c.stop, c.timeCount, c.colour, c.title}) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  }
}

// The panel's controls stand where the layout puts them; the quit button's left edge is a third
// of what the two buttons leave of the panel, the stop button follows after a third of what they
// leave of the window's outer width.
void Win32RecorderForm::Layout() {
  const auto window = static_cast<HWND>(window_);
  RECT client{};
  RECT outer{};
  GetClientRect(window, &client);
  GetWindowRect(window, &outer);
  const int width = client.right;
  const int panelTop = std::max(0, static_cast<int>(client.bottom) - kPanelHeight);
  const Controls& c = *controls_;
  MoveWindow(c.memo, 0, 0, width, panelTop, TRUE);
  const int quitLeft = (width - 60 - 60) / 3;
  MoveWindow(c.quit, quitLeft, panelTop + 4, 60, 25, TRUE);
  MoveWindow(c.stop, quitLeft + 60 + (outer.right - outer.left - 60 - 60) / 3, panelTop + 4, 60, 25,
             TRUE);
  MoveWindow(c.timeCount, 4, panelTop + 32, 85, 17, TRUE);
  MoveWindow(c.colour, 84, panelTop + 30, 25, 20, TRUE);
  MoveWindow(c.title, 112, panelTop + 30, 25, 20, TRUE);
}

int Win32RecorderForm::Run() {
  const auto window = static_cast<HWND>(window_);
  ShowWindow(window, SW_SHOWNORMAL);
  if (const int code = owner_.StopRequested()) return code;
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The dialog manager gives the buttons their Alt+letter.
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

void Win32RecorderForm::End(int code) { PostQuitMessage(code); }

void Win32RecorderForm::Append(std::string_view line) {
  pending_ += WideFromSjis(line) + L"\r\n";
  // Set once for all the lines of an interval: setting it again would put their showing off for
  // as long as lines keep coming.
  if (showLinesSet_) return;
  showLinesSet_ = true;
  SetTimer(static_cast<HWND>(window_), kShowLinesTimer, static_cast<UINT>(intervalMs_), nullptr);
}

void Win32RecorderForm::ShowPending() {
  KillTimer(static_cast<HWND>(window_), kShowLinesTimer);
  showLinesSet_ = false;
  if (pending_.empty()) return;
  const HWND memo = controls_->memo;
  const auto end = static_cast<WPARAM>(GetWindowTextLengthW(memo));
  SendMessageW(memo, EM_SETSEL, end, static_cast<LPARAM>(end));
  SendMessageW(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(pending_.c_str()));
  pending_.clear();
}

std::string Win32RecorderForm::MemoText() {
  ShowPending();
  const HWND memo = controls_->memo;
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(memo)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(memo, text.data(), static_cast<int>(text.size()))));
  return Utf8(text);
}

Rect Win32RecorderForm::OuterRect() {
  RECT outer{};
  GetWindowRect(static_cast<HWND>(window_), &outer);
  return {outer.left, outer.top, outer.right, outer.bottom};
}

void Win32RecorderForm::After(int ms, std::function<void()> then) {
  const std::uintptr_t id = nextAfter_++;
  afters_[id] = std::move(then);
  SetTimer(static_cast<HWND>(window_), id, static_cast<UINT>(std::max(ms, 1)), nullptr);
}

std::optional<std::string> Win32RecorderForm::AskSavePath() {
  std::wstring filter = Wide("Wrenly マクロファイル (*.MAC)");
  filter += L'\0';
  filter += L"*.MAC";
  filter += L'\0';
  std::wstring path(32768, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = static_cast<HWND>(window_);
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrDefExt = L"MAC";
  // The recorder asks before it replaces a file, with its own question.
  dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  BOOL chosen = FALSE;
  {
    const BoxStopTimer stopTimer(session_);
    chosen = GetSaveFileNameW(&dialog);
  }
  if (!chosen || session_.StopRequested() != 0) return std::nullopt;
  path.resize(path.find(L'\0'));
  return SjisFromWide(path);
}

int Win32RecorderForm::AskMessageBox(std::string_view text, unsigned flags) {
  const BoxStopTimer stopTimer(session_);
  return MessageBoxW(static_cast<HWND>(window_), WideFromSjis(text).c_str(), caption_.c_str(),
                     flags);
}

void Win32RecorderForm::Command(int id) {
  switch (id) {
    case kQuit:
      owner_.Quit();
      break;
    case kStop:
      stopped_ = !stopped_;
      SetWindowTextW(controls_->stop, Wide(stopped_ ? "再開(&S)" : "停止(&S)").c_str());
      owner_.StopOrResume(stopped_);
      break;
    case kTimeCount:
      owner_.TimeCount(SendMessageW(controls_->timeCount, BM_GETCHECK, 0, 0) == BST_CHECKED);
      break;
    case kColour:
      owner_.Colour();
      break;
    case kTitle:
      owner_.Title();
      break;
    default:
      break;
  }
}

bool Win32RecorderForm::Handle(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                               std::intptr_t& result) {
  switch (message) {
    case WM_INPUT:
      if (input_.Take(lParam, static_cast<std::uint32_t>(GetMessageTime()))) owner_.InputReady();
      return false;  // the default procedure frees the input's data
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) Command(LOWORD(wParam));
      return true;
    case WM_SIZE:
      if (controls_->memo != nullptr) Layout();
      return true;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) SetFocus(controls_->quit);
      return true;
    case WM_CLOSE:
      owner_.Closed();
      return true;
    case WM_ENDSESSION:
      if (wParam != 0) owner_.SessionEnding();
      result = 0;
      return true;
    case kStopRequested:
      if (const int code = owner_.StopRequested()) End(code);
      return true;
    case WM_TIMER:
      if (wParam == kShowLinesTimer) {
        ShowPending();
      } else if (const auto after = afters_.find(wParam); after != afters_.end()) {
        KillTimer(static_cast<HWND>(window_), wParam);
        const std::function<void()> then = std::move(after->second);
        afters_.erase(after);
        then();
      }
      return true;
    default:
      result = 0;
      return false;
  }
}

}  // namespace wrenly::platform::win32
