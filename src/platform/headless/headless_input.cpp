// Simulated keyboard and mouse: every synthetic event is traced and changes the state that the
// key-state reads see, as the system's asynchronous key state does.
#include "platform/headless/headless_input.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace wrenly::headless {

namespace {

namespace mouse = platform::mouse;

constexpr int kCapsLock = 0x14;
constexpr int kNumLock = 0x90;
constexpr int kScrollLock = 0x91;

// Mouse buttons as the key state knows them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

struct ButtonFlag {
  unsigned flag;
  int vk;
  bool down;
};

constexpr ButtonFlag kButtonFlags[] = {
    {mouse::kLeftDown, kLeftButton, true},     {mouse::kLeftUp, kLeftButton, false},
    {mouse::kRightDown, kRightButton, true},   {mouse::kRightUp, kRightButton, false},
    {mouse::kMiddleDown, kMiddleButton, true}, {mouse::kMiddleUp, kMiddleButton, false},
};

// A key code as the trace writes it: "0x" and at least two hexadecimal digits. Written by hand:
// a long KEY line traces two codes per key, and a formatted print costs more than the rest of the
// key.
void AppendKeyCode(std::string& out, int code) {
  static constexpr char kDigits[] = "0123456789abcdef";
  if (code < 0) out += '-';
  out += "0x";
  auto value = code < 0 ? -static_cast<unsigned>(code) : static_cast<unsigned>(code);
  char reversed[8];
  std::size_t count = 0;
  do {
    reversed[count++] = kDigits[value & 0xF];
    value >>= 4;
  } while (value != 0 || count < 2);
  while (count > 0) out += reversed[--count];
}

const char* Style(platform::InputStyle style) {
  return style == platform::InputStyle::SendInput ? " sendinput" : "";
}

}  // namespace

HeadlessInput::HeadlessInput(Trace& trace, std::unique_ptr<platform::KeyboardLayout> layout,
                             ScreenSize screen, platform::Point pointer)
    : trace_(trace),
      layout_(std::move(layout)),
      screen_(screen),
      pointer_(Clamped(pointer.x, pointer.y)) {}

void HeadlessInput::SendKey(const platform::KeyEvent& event) {
  std::string& line = keyLine_;
  line.assign(event.down ? "key down " : "key up ");
  AppendKeyCode(line, event.vk);
  line += " scan ";
  AppendKeyCode(line, static_cast<int>(event.scan));
  if (event.extended) line += " ext";
  line += Style(event.style);
  trace_.Write(line);
  SetKeyState(event.vk, event.down);
}

void HeadlessInput::SendMouse(const platform::MouseEvent& event) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "mouse 0x%04x dx %d dy %d data %d%s", event.flags, event.dx,
                event.dy, event.data, Style(event.style));
  trace_.Write(buffer);
  if (event.flags & mouse::kMove) MovePointer(event);
  for (const auto& button : kButtonFlags) {
    if (event.flags & button.flag) SetKeyState(button.vk, button.down);
  }
}

// The pointer lands inside the screen, as the system's pointer does; the trace says where it
// landed and, when that differs, where it was asked to go.
void HeadlessInput::SetPointer(platform::Point p) {
  pointer_ = Clamped(p.x, p.y);
  std::string line = "pointer " + std::to_string(pointer_.x) + " " + std::to_string(pointer_.y);
  if (pointer_.x != p.x || pointer_.y != p.y) {
    line += " (asked " + std::to_string(p.x) + " " + std::to_string(p.y) + ")";
  }
  trace_.Write(line);
}

bool HeadlessInput::KeyDown(int vk) {
  return platform::IsKeyCode(vk) && down_[platform::KeyIndex(vk)];
}

bool HeadlessInput::KeyToggled(int vk) {
  return platform::IsKeyCode(vk) && toggled_[platform::KeyIndex(vk)];
}

// Only changes are traced: the end of every run lifts a block that may never have been set.
void HeadlessInput::BlockInput(bool block) {
  if (block == blocked_) return;
  blocked_ = block;
  trace_.Write(block ? "block on" : "block off");
}

// Not traced: the trace holds what the player does, and the script already says what the user
// does.
void HeadlessInput::UserKey(int vk, bool down) { SetKeyState(vk, down); }

// The lock keys change their toggle with every press, as on a real keyboard.
void HeadlessInput::SetKeyState(int vk, bool down) {
  if (!platform::IsKeyCode(vk)) return;
  const std::size_t index = platform::KeyIndex(vk);
  if (down && (vk == kCapsLock || vk == kNumLock || vk == kScrollLock)) {
    toggled_[index] = !toggled_[index];
  }
  down_[index] = down;
}

// A relative move adds its distances; an absolute one spreads 0..65535 over the screen.
void HeadlessInput::MovePointer(const platform::MouseEvent& event) {
  if (event.flags & mouse::kAbsolute) {
    pointer_ = Clamped(static_cast<long long>(event.dx) * screen_.width / 65536,
                       static_cast<long long>(event.dy) * screen_.height / 65536);
  } else {
    pointer_ = Clamped(static_cast<long long>(pointer_.x) + event.dx,
                       static_cast<long long>(pointer_.y) + event.dy);
  }
}

platform::Point HeadlessInput::Clamped(long long x, long long y) const {
  return {static_cast<int>(std::clamp(x, 0LL, screen_.width - 1LL)),
          static_cast<int>(std::clamp(y, 0LL, screen_.height - 1LL))};
}

}  // namespace wrenly::headless
