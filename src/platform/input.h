// Synthetic keyboard and mouse input and the state of keys, in Windows virtual-key terms.
#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/keyboard.h"

namespace wrenly::platform {

// How synthetic input reaches the system: the older per-event calls or the batched one.
enum class InputStyle { KeyboardEvent, SendInput };

struct KeyEvent {
  int vk = 0;
  bool down = true;
  bool extended = false;  // the extended-key flag (arrows, Insert, Delete, right-hand keys, ...)
  unsigned scan = 0;
  InputStyle style = InputStyle::KeyboardEvent;
};

// Mouse event flags as the macro language writes them.
namespace mouse {
constexpr unsigned kMove = 0x0001;
constexpr unsigned kLeftDown = 0x0002;
constexpr unsigned kLeftUp = 0x0004;
constexpr unsigned kRightDown = 0x0008;
constexpr unsigned kRightUp = 0x0010;
constexpr unsigned kMiddleDown = 0x0020;
constexpr unsigned kMiddleUp = 0x0040;
constexpr unsigned kWheel = 0x0800;
constexpr unsigned kAbsolute = 0x8000;
}  // namespace mouse

struct MouseEvent {
  unsigned flags = 0;
  int dx = 0;
  int dy = 0;
  int data = 0;  // wheel amount
  InputStyle style = InputStyle::KeyboardEvent;
};

class Input : public KeyboardLayout {
 public:
  virtual void SendKey(const KeyEvent& event) = 0;
  virtual void SendMouse(const MouseEvent& event) = 0;
  virtual void SetPointer(Point p) = 0;
  virtual Point GetPointer() = 0;
  // Is the key (or mouse button) down at this moment (the async state's sign bit)?
  virtual bool KeyDown(int vk) = 0;
  // Is the toggle key (Caps Lock, Num Lock, ...) on?
  virtual bool KeyToggled(int vk) = 0;
  // Blocks or unblocks the user's own keyboard and mouse; synthetic input still flows.
  virtual void BlockInput(bool block) = 0;
};

}  // namespace wrenly::platform
