// The headless desktop's resident services: hotkeys the script presses, the tray icon it clicks
// and joysticks it moves, all at moments of virtual time.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/headless/headless_session.h"
#include "platform/headless/trace.h"
#include "platform/headless/virtual_clock.h"
#include "platform/resident.h"

namespace wrenly::headless {

enum class ResidentMomentKind { Hotkey, TrayClick, Joystick };

// Something the simulated user does to a resident player at virtual time `at`.
struct ResidentMoment {
  ResidentMomentKind kind = ResidentMomentKind::Hotkey;
  std::uint64_t at = 0;
  int vk = 0;  // Hotkey: the key and its modifier bits
  int modifiers = 0;
  int joystick = 1;  // Joystick: which one, and its state from then on
  platform::JoystickState state;
};

struct ResidentScript {
  std::vector<ResidentMoment> moments;         // in the order written
  std::vector<std::pair<int, int>> takenKeys;  // key and modifiers held by another program
  std::array<bool, 2> joystickAttached{};      // a joystick the script moves is attached
};

class HeadlessResident final : public platform::Resident {
 public:
  HeadlessResident(Trace& trace, VirtualClock& clock, ResidentScript script,
                   std::optional<ScheduledStop> stop);
  // The session whose stop requests end the idle wait; set once both exist.
  void AttachSession(platform::Session& session) { session_ = &session; }

  // The next event the script has made due by the virtual clock's time, if any. Every driver turn
  // asks, so a script that is used up answers here.
  std::optional<platform::Event> TakeDue() {
    if (next_ == script_.moments.size()) return std::nullopt;
    return TakeDueMoments();
  }

  bool Available() override { return true; }
  platform::HotkeyOutcome RegisterHotkey(int id, int modifiers, int vk) override;
  void UnregisterHotkey(int id) override;
  bool AddTrayIcon(std::string_view tip) override;
  void SetTrayTip(std::string_view tip) override;
  void RemoveTrayIcon() override;
  std::optional<platform::JoystickState> ReadJoystick(int which) override;
  bool CaptureJoystick(int which) override;
  void ReleaseJoystick(int which) override;
  platform::Event WaitEvent() override;

 private:
  std::optional<platform::Event> TakeDueMoments();
  std::optional<platform::Event> Happen(const ResidentMoment& moment);
  std::optional<std::uint64_t> NextMoment() const;

  Trace& trace_;
  VirtualClock& clock_;
  ResidentScript script_;
  std::optional<ScheduledStop> stop_;
  platform::Session* session_ = nullptr;
  std::size_t next_ = 0;                        // the first moment still to come
  std::map<int, std::pair<int, int>> hotkeys_;  // id -> key and modifiers
  bool trayIcon_ = false;
  std::array<platform::JoystickState, 2> joysticks_{};
  std::array<bool, 2> captured_{};
};

}  // namespace wrenly::headless
