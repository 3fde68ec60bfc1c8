// The caret, the input method, characters and the paste sent as window messages, and the beep.
#include "platform/win32/desktop/win32_text_entry.h"

#include <windows.h>
// after windows.h, whose types it uses
#include <imm.h>

#include <string>

#include "common/text/sjis.h"
#include "platform/win32/os/wide_text.h"

namespace wrenly::platform::win32 {

namespace {

// A window that does not take a message within this long is passed by: a hung program must
// not hold the player.
constexpr UINT kMessageTimeoutMs = 1000;

void Send(HWND window, UINT message, WPARAM wParam) {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(window, message, wParam, 0, SMTO_ABORTIFHUNG | SMTO_NORMAL, kMessageTimeoutMs,
                      &result);
}

bool SentAsImeChar(CharMessages messages, std::size_t bytes) {
  switch (messages) {
    case CharMessages::ByWidth:
      return bytes == 2;
    case CharMessages::Char:
      return false;
    case CharMessages::ImeChar:
      return true;
  }
  return false;
}

// The caret belongs to the foreground window's thread: a thread reads it with its input attached
// to that thread's.
struct CaretReading {
  bool read = false;
  POINT caret{};
  HWND focus = nullptr;
};

CaretReading ReadCaret() {
  CaretReading reading;
  const DWORD self = GetCurrentThreadId();
  const DWORD front = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
  const bool attached = front != 0 && front != self && AttachThreadInput(self, front, TRUE);
  reading.read = GetCaretPos(&reading.caret) != FALSE;
  if (!reading.read) OutputDebugStringW(L"\u5931\u6557");  // 失敗
  reading.focus = GetFocus();
  if (attached) AttachThreadInput(self, front, FALSE);
  return reading;
}

}  // namespace

// The caret's position is in the client coordinates of its window, the focus window: it is
// taken to the screen from that window's client area, not from its outer corner, which would
// put it above and left of the caret by the frame.
Point Win32TextEntry::CaretPosition() {
  CaretReading reading = ReadCaret();
  const HWND window = reading.focus != nullptr ? reading.focus : GetForegroundWindow();
  if (window == nullptr) return {};
  if (reading.read && reading.focus != nullptr) {
    ClientToScreen(reading.focus, &reading.caret);
    return {reading.caret.x, reading.caret.y};
  }
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return {};
  return {rect.left, rect.top};
}

bool Win32TextEntry::ImeOpen() {
  const HWND focus = GetFocus();
  const HIMC context = ImmGetContext(focus);
  if (context == nullptr) return false;
  const bool open = ImmGetOpenStatus(context) != FALSE;
  ImmReleaseContext(focus, context);
  return open;
}

void Win32TextEntry::SetImeOpen(bool open) {
  const HWND active = GetActiveWindow();
  const HIMC context = ImmGetContext(active);
  if (context == nullptr) return;
  ImmSetOpenStatus(context, open ? TRUE : FALSE);
  ImmReleaseContext(active, context);
}

void Win32TextEntry::SendCharacters(Point at, std::string_view text, CharMessages messages) {
  const HWND window = WindowFromPoint(POINT{at.x, at.y});
  text = text::Visible(text);
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = std::min(text::jCharLength(text, pos), text.size() - pos);
    const std::wstring wide = WideFromSjis(text.substr(pos, length));
    const UINT message = SentAsImeChar(messages, length) ? WM_IME_CHAR : WM_CHAR;
    for (const wchar_t unit : wide) Send(window, message, unit);
    pos += length;
  }
}

void Win32TextEntry::PasteAt(Point at) { Send(WindowFromPoint(POINT{at.x, at.y}), WM_PASTE, 0); }

namespace {

DWORD WINAPI SoundThread(void* parameter) {
  const auto packed = reinterpret_cast<std::uintptr_t>(parameter);
  Beep(static_cast<DWORD>(packed >> 32), static_cast<DWORD>(packed & 0xFFFFFFFF));
  return 0;
}

}  // namespace

void Win32Sound::StartBeep(std::uint32_t hertz, std::uint32_t ms) {
  const std::uintptr_t packed = (static_cast<std::uintptr_t>(hertz) << 32) | ms;
  const HANDLE thread =
      CreateThread(nullptr, 0, SoundThread, reinterpret_cast<void*>(packed), 0, nullptr);
  if (thread != nullptr) CloseHandle(thread);
}

}  // namespace wrenly::platform::win32
