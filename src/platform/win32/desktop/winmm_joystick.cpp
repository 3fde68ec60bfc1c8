// joyGetPosEx and joySetCapture.
#include "platform/win32/desktop/winmm_joystick.h"

#include <mmsystem.h>

#include <algorithm>

namespace wrenly::platform::win32 {

namespace {

constexpr std::uint32_t kAxisTop = 65535;
constexpr std::uint32_t kTwelveButtons = 0xFFF;
// The system polls a captured joystick at this period, never faster than the device allows.
constexpr UINT kCapturePeriodMs = 10;

bool IsJoystick(int which) { return which == 1 || which == 2; }

UINT DeviceOf(int which) { return which == 1 ? JOYSTICKID1 : JOYSTICKID2; }

std::optional<JOYCAPSW> CapsOf(int which) {
  JOYCAPSW caps{};
  if (joyGetDevCapsW(DeviceOf(which), &caps, sizeof caps) != JOYERR_NOERROR) return std::nullopt;
  return caps;
}

}  // namespace

std::uint32_t JoystickAxis(std::uint32_t position, std::uint32_t low, std::uint32_t high) {
  if (high <= low) return kAxisTop / 2;
  const std::uint64_t offset = std::clamp(position, low, high) - low;
  return static_cast<std::uint32_t>(offset * kAxisTop / (high - low));
}

// A device whose driver reports no range of its own counts as the usual 0..65535.
std::optional<JoystickState> ReadWinmmJoystick(int which) {
  if (!IsJoystick(which)) return std::nullopt;
  const std::optional<JOYCAPSW> caps = CapsOf(which);
  if (!caps) return std::nullopt;
  JOYINFOEX info{};
  info.dwSize = sizeof info;
  info.dwFlags = JOY_RETURNALL;
  if (joyGetPosEx(DeviceOf(which), &info) != JOYERR_NOERROR) return std::nullopt;
  const auto axis = [](DWORD position, UINT low, UINT high) {
    return high > low ? JoystickAxis(position, low, high) : JoystickAxis(position, 0, kAxisTop);
  };
  JoystickState state;
  state.x = axis(info.dwXpos, caps->wXmin, caps->wXmax);
  state.y = axis(info.dwYpos, caps->wYmin, caps->wYmax);
  state.z = axis(info.dwZpos, caps->wZmin, caps->wZmax);
  state.buttons = info.dwButtons & kTwelveButtons;
  return state;
}

bool CaptureWinmmJoystick(HWND window, int which) {
  if (!IsJoystick(which)) return false;
  const std::optional<JOYCAPSW> caps = CapsOf(which);
  if (!caps) return false;
  const UINT period =
      std::clamp(kCapturePeriodMs, caps->wPeriodMin, std::max(caps->wPeriodMin, caps->wPeriodMax));
  return joySetCapture(window, DeviceOf(which), period, TRUE) == JOYERR_NOERROR;
}

void ReleaseWinmmJoystick(int which) {
  if (IsJoystick(which)) joyReleaseCapture(DeviceOf(which));
}

}  // namespace wrenly::platform::win32
