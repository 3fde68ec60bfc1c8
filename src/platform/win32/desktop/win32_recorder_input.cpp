// The user's key and button changes from raw input, for the recorder.
#include "platform/win32/desktop/win32_recorder_input.h"

#include <windows.h>

namespace wrenly::platform::win32 {
namespace {

// RAWMOUSE's button flags: each button's press and release bits, and its virtual key.
struct ButtonBits {
  USHORT down;
  USHORT up;
  int vk;
};
constexpr ButtonBits kButtons[] = {
    {RI_MOUSE_LEFT_BUTTON_DOWN, RI_MOUSE_LEFT_BUTTON_UP, VK_LBUTTON},
    {RI_MOUSE_RIGHT_BUTTON_DOWN, RI_MOUSE_RIGHT_BUTTON_UP, VK_RBUTTON},
    {RI_MOUSE_MIDDLE_BUTTON_DOWN, RI_MOUSE_MIDDLE_BUTTON_UP, VK_MBUTTON},
};

// The 0xFF virtual key marks the extra codes some keys send before their own.
constexpr USHORT kNoVirtualKey = 0xFF;

Point CursorNow() {
  POINT p{};
  GetCursorPos(&p);
  return {p.x, p.y};
}

}  // namespace

bool Win32RecorderInput::Register(void* window) {
  const auto target = static_cast<HWND>(window);
  const RAWINPUTDEVICE devices[] = {
      {0x01, 0x06, RIDEV_INPUTSINK, target},  // keyboards
      {0x01, 0x02, RIDEV_INPUTSINK, target},  // mice
  };
  return RegisterRawInputDevices(devices, 2, sizeof(RAWINPUTDEVICE)) != FALSE;
}

void Win32RecorderInput::Take(std::intptr_t rawInput, std::uint32_t time) {
  RAWINPUT input{};
  UINT size = sizeof input;
  if (GetRawInputData(reinterpret_cast<HRAWINPUT>(rawInput), RID_INPUT, &input, &size,
                      sizeof(RAWINPUTHEADER)) == static_cast<UINT>(-1)) {
    return;
  }
  lastTime_ = time;
  if (input.header.dwType == RIM_TYPEKEYBOARD) {
    const RAWKEYBOARD& key = input.data.keyboard;
    if (key.VKey == kNoVirtualKey || key.VKey == 0) return;
    const unsigned physical = (key.MakeCode & 0xFFu) | ((key.Flags & RI_KEY_E0) != 0 ? 0x100u : 0u);
    KeyChanged(physical, key.VKey, (key.Flags & RI_KEY_BREAK) == 0, time);
  } else if (input.header.dwType == RIM_TYPEMOUSE) {
    ButtonsChanged(input.data.mouse.usButtonFlags, time);
  }
}

void Win32RecorderInput::KeyChanged(unsigned physical, int vk, bool down, std::uint32_t time) {
  if (vk <= 0 || vk > 255) return;
  if (physicalDown_[physical] == down) return;  // the keyboard's auto-repeat
  // A release counts against the virtual key the press was counted for.
  if (down) vkOfPhysical_[physical] = static_cast<std::uint16_t>(vk);
  const std::size_t index = vkOfPhysical_[physical];
  physicalDown_[physical] = down;
  if (down) {
    if (downCount_[index]++ == 0) pending_.push_back({static_cast<int>(index), true, {}, time});
  } else if (downCount_[index] > 0 && --downCount_[index] == 0) {
    pending_.push_back({static_cast<int>(index), false, {}, time});
  }
}

void Win32RecorderInput::ButtonsChanged(unsigned flags, std::uint32_t time) {
  for (const ButtonBits& button : kButtons) {
    if ((flags & button.down) != 0) pending_.push_back({button.vk, true, CursorNow(), time});
    if ((flags & button.up) != 0) pending_.push_back({button.vk, false, {}, time});
  }
}

void Win32RecorderInput::Drain(std::vector<InputChange>& changes) {
  changes.insert(changes.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

}  // namespace wrenly::platform::win32
