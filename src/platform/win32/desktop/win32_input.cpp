// Input through user32: keybd_event and mouse_event, or one SendInput record per event.
#include "platform/win32/desktop/win32_input.h"

#include <windows.h>

#include "common/text/sjis.h"
#include "platform/win32/os/wide_text.h"

namespace wrenly::platform::win32 {

namespace {

constexpr SHORT kDownBit = static_cast<SHORT>(0x8000);
constexpr SHORT kToggleBit = 1;

DWORD KeyFlags(const KeyEvent& event) {
  DWORD flags = event.down ? 0 : KEYEVENTF_KEYUP;
  if (event.extended) flags |= KEYEVENTF_EXTENDEDKEY;
  return flags;
}

}  // namespace

// Asked in UTF-16, so that the answer does not depend on the system's ANSI code page.
std::int16_t Win32Input::CharToKey(unsigned char c) {
  if (text::IsCp932LeadByte(c)) return -1;
  const char byte = static_cast<char>(c);
  const std::wstring wide = WideFromSjis(std::string_view(&byte, 1));
  if (wide.size() != 1) return -1;
  return VkKeyScanW(wide[0]);
}

unsigned Win32Input::KeyToScan(int vk) {
  if (!IsKeyCode(vk)) return 0;
  return MapVirtualKeyW(static_cast<UINT>(vk), MAPVK_VK_TO_VSC);
}

void Win32Input::SendKey(const KeyEvent& event) {
  if (!IsKeyCode(event.vk)) return;
  const auto vk = static_cast<BYTE>(event.vk);
  if (event.style == InputStyle::KeyboardEvent) {
    keybd_event(vk, static_cast<BYTE>(event.scan), KeyFlags(event), 0);
    return;
  }
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = static_cast<WORD>(event.scan);
  input.ki.dwFlags = KeyFlags(event);
  SendInput(1, &input, sizeof input);
}

// The wheel's data is signed; both calls carry it in an unsigned field.
void Win32Input::SendMouse(const MouseEvent& event) {
  const auto data = static_cast<DWORD>(event.data);
  if (event.style == InputStyle::KeyboardEvent) {
    mouse_event(event.flags, static_cast<DWORD>(event.dx), static_cast<DWORD>(event.dy), data, 0);
    return;
  }
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = event.dx;
  input.mi.dy = event.dy;
  input.mi.mouseData = data;
  input.mi.dwFlags = event.flags;
  SendInput(1, &input, sizeof input);
}

void Win32Input::SetPointer(Point p) { SetCursorPos(p.x, p.y); }

Point Win32Input::GetPointer() {
  POINT p{};
  if (!GetCursorPos(&p)) return {};
  return {p.x, p.y};
}

bool Win32Input::KeyDown(int vk) { return IsKeyCode(vk) && (GetAsyncKeyState(vk) & kDownBit) != 0; }

bool Win32Input::KeyToggled(int vk) { return IsKeyCode(vk) && (GetKeyState(vk) & kToggleBit) != 0; }

void Win32Input::BlockInput(bool block) { ::BlockInput(block ? TRUE : FALSE); }

}  // namespace wrenly::platform::win32
