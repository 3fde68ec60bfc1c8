// The user's key and button changes from raw input, for the recorder: delivered to its window
// also while another window has the keyboard (RIDEV_INPUTSINK), so that no tap is missed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/recorder_form.h"

namespace wrenly::platform::win32 {

class Win32RecorderInput final : public RecorderInput {
 public:
  // Asks for the keyboard's and the mouse's raw input at `window` (an HWND). False when the
  // system refused.
  bool Register(void* window);
  // Reads one WM_INPUT (its lParam, an HRAWINPUT) that arrived at `time` (GetMessageTime).
  void Take(std::intptr_t rawInput, std::uint32_t time);

  void Drain(std::vector<InputChange>& changes) override;
  std::uint32_t LastTime() const override { return lastTime_; }

 private:
  void KeyChanged(unsigned physical, int vk, bool down, std::uint32_t time);
  void ButtonsChanged(unsigned flags, std::uint32_t time);

  // Each physical key (its make code, 0x100 for the E0 prefix) and how many of a virtual key's
  // keys are down: Windows sends both Shift keys as VK_SHIFT.
  std::array<std::uint16_t, 512> vkOfPhysical_{};
  std::array<bool, 512> physicalDown_{};
  std::array<std::uint8_t, 256> downCount_{};
  std::vector<InputChange> pending_;
  std::uint32_t lastTime_ = 0;
};

}  // namespace wrenly::platform::win32
