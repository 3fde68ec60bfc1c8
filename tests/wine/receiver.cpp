// A Wine window that records the keyboard and mouse messages it receives, for the end-to-end
// tests of the Windows build. Wine's input reaches only Wine windows, so the X11 receiver cannot
// stand in for it.
//
// wine_receiver LOG TITLE [X Y WIDTH HEIGHT [COLOUR]]
// TITLE is shown as given (Japanese included); COLOUR (0x00BBGGRR, hexadecimal) fills the client
// area, white by default. Writes one line per message to LOG (a Windows path), flushed at once:
//   ready <window> <left>,<top>,<right>,<bottom> <x>,<y>
//                                                  once shown and focused: the outer rectangle
//                                                  and the client area's origin on the screen
//   key down|up|sysdown|sysup <vk> <scan> <extended 0|1>
//   char <code>                                    a WM_CHAR, UTF-16 code in decimal
//   imechar <code>                                 a WM_IME_CHAR, UTF-16 code in decimal
//   paste <text>                                   a WM_PASTE: the clipboard's text in UTF-8
// The window has a caret at 30,40 of its client area while it has the focus.
//   button <left|right|middle> down|up <x>,<y>     client coordinates
//   wheel <delta> <x>,<y>                          screen coordinates, as the message has them
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::FILE* logFile = nullptr;
COLORREF colour = RGB(255, 255, 255);
bool ready = false;

void Log(const std::string& line) {
  std::fprintf(logFile, "%s\n", line.c_str());
  std::fflush(logFile);
}

std::string Point(LPARAM lParam) {
  return std::to_string(static_cast<short>(LOWORD(lParam))) + "," +
         std::to_string(static_cast<short>(HIWORD(lParam)));
}

void LogKey(const char* what, WPARAM vk, LPARAM lParam) {
  const auto bits = static_cast<unsigned long>(lParam);
  Log(std::string("key ") + what + " " + std::to_string(vk) + " " +
      std::to_string((bits >> 16) & 0xFF) + " " + std::to_string((bits >> 24) & 1));
}

void LogReady(HWND window) {
  if (ready) return;
  ready = true;
  RECT r{};
  GetWindowRect(window, &r);
  POINT client{0, 0};
  ClientToScreen(window, &client);
  Log("ready " + std::to_string(reinterpret_cast<std::uintptr_t>(window)) + " " +
      std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
      std::to_string(r.bottom) + " " + std::to_string(client.x) + "," + std::to_string(client.y));
}

std::string Utf8(const wchar_t* wide) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), length, nullptr, nullptr);
  utf8.resize(utf8.size() - 1);
  return utf8;
}

void LogPaste(HWND window) {
  std::string text;
  if (OpenClipboard(window)) {
    if (const HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
      text = Utf8(static_cast<const wchar_t*>(GlobalLock(memory)));
      GlobalUnlock(memory);
    }
    CloseClipboard();
  }
  Log("paste " + text);
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  const HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &paint.rcPaint, brush);
  DeleteObject(brush);
  EndPaint(window, &paint);
}

LRESULT CALLBACK Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      LogKey("down", wParam, lParam);
      return 0;
    case WM_KEYUP:
      LogKey("up", wParam, lParam);
      return 0;
    case WM_SYSKEYDOWN:
      LogKey("sysdown", wParam, lParam);
      return 0;
    case WM_SYSKEYUP:
      LogKey("sysup", wParam, lParam);
      return 0;
    case WM_CHAR:
      Log("char " + std::to_string(wParam));
      return 0;
    case WM_IME_CHAR:
      Log("imechar " + std::to_string(wParam));
      return 0;
    case WM_PASTE:
      LogPaste(window);
      return 0;
    case WM_LBUTTONDOWN:
      Log("button left down " + Point(lParam));
      return 0;
    case WM_LBUTTONUP:
      Log("button left up " + Point(lParam));
      return 0;
    case WM_RBUTTONDOWN:
      Log("button right down " + Point(lParam));
      return 0;
    case WM_RBUTTONUP:
      Log("button right up " + Point(lParam));
      return 0;
    case WM_MBUTTONDOWN:
      Log("button middle down " + Point(lParam));
      return 0;
    case WM_MBUTTONUP:
      Log("button middle up " + Point(lParam));
      return 0;
    case WM_MOUSEWHEEL:
      Log("wheel " + std::to_string(GET_WHEEL_DELTA_WPARAM(wParam)) + " " + Point(lParam));
      return 0;
    case WM_SETFOCUS:
      CreateCaret(window, nullptr, 2, 16);
      SetCaretPos(30, 40);
      ShowCaret(window);
      LogReady(window);
      return 0;
    case WM_KILLFOCUS:
      DestroyCaret();
      return 0;
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

int Argument(wchar_t** args, int count, int index, int otherwise) {
  return index < count ? static_cast<int>(std::wcstol(args[index], nullptr, 0)) : otherwise;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count != 3 && count != 7 && count != 8) {
    std::fputs("usage: wine_receiver LOG TITLE [X Y WIDTH HEIGHT [COLOUR]]\n", stderr);
    return 2;
  }
  logFile = _wfopen(args[1], L"w");
  if (logFile == nullptr) return 1;
  if (count == 8) colour = static_cast<COLORREF>(std::wcstoul(args[7], nullptr, 16));
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW type{};
  type.lpfnWndProc = Receive;
  type.hInstance = instance;
  type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  type.lpszClassName = L"wrenly test receiver";
  RegisterClassW(&type);
  const HWND window = CreateWindowExW(0, type.lpszClassName, args[2], WS_OVERLAPPEDWINDOW,
                                      Argument(args, count, 3, 100), Argument(args, count, 4, 100),
                                      Argument(args, count, 5, 400), Argument(args, count, 6, 300),
                                      nullptr, nullptr, instance, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  SetForegroundWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
