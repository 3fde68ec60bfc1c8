// The joysticks of the system's multimedia library (winmm): reading one, and capturing one so
// that its buttons arrive as window messages.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "platform/resident.h"

namespace wrenly::platform::win32 {

// A position within the device's own range [low, high] on the language's 0..65535.
std::uint32_t JoystickAxis(std::uint32_t position, std::uint32_t low, std::uint32_t high);

// Joystick 1 or 2 now; nothing when it is not attached (or `which` names no joystick).
std::optional<JoystickState> ReadWinmmJoystick(int which);

// Button presses of joystick `which` arrive at `window` as MM_JOY1BUTTONDOWN or
// MM_JOY2BUTTONDOWN. False when it is not attached or another program has it captured.
bool CaptureWinmmJoystick(HWND window, int which);
void ReleaseWinmmJoystick(int which);

}  // namespace wrenly::platform::win32
