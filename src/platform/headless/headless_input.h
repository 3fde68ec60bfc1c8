// The headless desktop's keyboard and mouse: key and button state, pointer, input blocking.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/headless/trace.h"
#include "platform/input.h"

namespace wrenly::headless {

struct ScreenSize {
  int width = 1024;
  int height = 768;
};

class HeadlessInput : public platform::Input {
 public:
  HeadlessInput(Trace& trace, std::unique_ptr<platform::KeyboardLayout> layout, ScreenSize screen,
                platform::Point pointer);

  std::int16_t CharToKey(unsigned char c) override { return layout_->CharToKey(c); }
  unsigned KeyToScan(int vk) override { return layout_->KeyToScan(vk); }

  void SendKey(const platform::KeyEvent& event) override;
  void SendMouse(const platform::MouseEvent& event) override;
  void SetPointer(platform::Point p) override;
  platform::Point GetPointer() override { return pointer_; }
  bool KeyDown(int vk) override;
  bool KeyToggled(int vk) override;
  void BlockInput(bool block) override;

  // The simulated user presses or releases a key or mouse button (a scripted key event).
  void UserKey(int vk, bool down);

 private:
  void SetKeyState(int vk, bool down);
  void MovePointer(const platform::MouseEvent& event);
  platform::Point Clamped(long long x, long long y) const;

  Trace& trace_;
  std::unique_ptr<platform::KeyboardLayout> layout_;
  ScreenSize screen_;
  platform::Point pointer_;
  std::array<bool, 256> down_{};
  std::array<bool, 256> toggled_{};
  bool blocked_ = false;
  std::string keyLine_;  // the trace line of a key, kept so that its memory serves every key
};

}  // namespace wrenly::headless
