// Resident mode's hold on the user's session: global hotkeys, the tray icon and the joysticks.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/session.h"

namespace wrenly::platform {

// Hotkey modifiers as the language's hotkeys carry them.
namespace hotkey_mod {
inline constexpr int kAlt = 1;
inline constexpr int kControl = 2;
inline constexpr int kShift = 4;
}  // namespace hotkey_mod

// One read of a joystick: positions from 0 to 65535 (32767 centred), bit 0 of `buttons` is
// button 1.
struct JoystickState {
  std::uint32_t x = 32767;
  std::uint32_t y = 32767;
  std::uint32_t z = 32767;
  std::uint32_t buttons = 0;
};

// What came of a hotkey's registration; true when it was registered.
struct HotkeyOutcome {
  enum class Kind {
    Registered,
    Taken,      // another program holds the combination
    NoSuchKey,  // the keyboard has no key for the code
    // The keymap turns the combination into an action that the system keeps for itself (on X11
    // Ctrl+Alt+F1..F12 switch consoles): a registration would succeed and never fire.
    KeptBySystem,
  };
  Kind kind = Kind::Registered;
  explicit operator bool() const { return kind == Kind::Registered; }
};

class Resident {
 public:
  virtual ~Resident() = default;
  // False on a desktop that cannot stay resident; the player then refuses -TSR with a notice.
  virtual bool Available() = 0;
  // A key `vk` (a virtual-key code) with the modifier bits, delivered as EventKind::Hotkey with
  // `id` as the event's code; otherwise why not.
  virtual HotkeyOutcome RegisterHotkey(int id, int modifiers, int vk) = 0;
  virtual void UnregisterHotkey(int id) = 0;
  // False where no tray hosts icons; the player goes on without one. A right click arrives as
  // EventKind::TrayRightClick.
  virtual bool AddTrayIcon(std::string_view tip) = 0;
  virtual void SetTrayTip(std::string_view tip) = 0;
  virtual void RemoveTrayIcon() = 0;
  // Joystick 1 or 2; nothing when it is not attached.
  virtual std::optional<JoystickState> ReadJoystick(int which) = 0;
  // Button presses of a captured joystick arrive as EventKind::JoystickButton with the
  // joystick's number as the code. False when it cannot be captured.
  virtual bool CaptureJoystick(int which) = 0;
  virtual void ReleaseJoystick(int which) = 0;
  // The idle wait of resident mode: blocks, costing nothing, until the next event, a request to
  // stop included.
  virtual Event WaitEvent() = 0;
};

}  // namespace wrenly::platform
