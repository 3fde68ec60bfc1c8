// Hotkeys, the tray icon and joysticks of the headless desktop, moved by the desktop script.
#include "platform/headless/headless_resident.h"

#include <algorithm>
#include <string>

namespace wrenly::headless {

namespace {

std::string KeyText(int vk, int modifiers) {
  return std::to_string(vk) + " " + std::to_string(modifiers);
}

std::size_t Slot(int which) { return static_cast<std::size_t>(which - 1); }

bool IsJoystick(int which) { return which == 1 || which == 2; }

}  // namespace

HeadlessResident::HeadlessResident(Trace& trace, VirtualClock& clock, ResidentScript script,
                                   std::optional<ScheduledStop> stop)
    : trace_(trace), clock_(clock), script_(std::move(script)), stop_(stop) {
  // Moments of one time keep the order they were written in.
  std::stable_sort(script_.moments.begin(), script_.moments.end(),
                   [](const ResidentMoment& a, const ResidentMoment& b) { return a.at < b.at; });
}

std::optional<platform::Event> HeadlessResident::TakeDueMoments() {
  while (next_ < script_.moments.size() && script_.moments[next_].at <= clock_.Milliseconds()) {
    if (auto event = Happen(script_.moments[next_++])) return event;
  }
  return std::nullopt;
}

std::optional<platform::Event> HeadlessResident::Happen(const ResidentMoment& moment) {
  switch (moment.kind) {
    case ResidentMomentKind::Hotkey:
      trace_.Write("hotkey press " + KeyText(moment.vk, moment.modifiers));
      for (const auto& [id, key] : hotkeys_) {
        if (key == std::pair{moment.vk, moment.modifiers}) {
          return platform::Event{platform::EventKind::Hotkey, id};
        }
      }
      return std::nullopt;
    case ResidentMomentKind::TrayClick:
      trace_.Write("tray right-click");
      if (!trayIcon_) return std::nullopt;
      return platform::Event{platform::EventKind::TrayRightClick, 0};
    case ResidentMomentKind::Joystick: {
      platform::JoystickState& state = joysticks_[Slot(moment.joystick)];
      const bool pressed = (moment.state.buttons & ~state.buttons) != 0;
      state = moment.state;
      trace_.Write("joystick " + std::to_string(moment.joystick) + " " + std::to_string(state.x) +
                   " " + std::to_string(state.y) + " " + std::to_string(state.z) + " " +
                   std::to_string(state.buttons));
      if (!pressed || !captured_[Slot(moment.joystick)]) return std::nullopt;
      return platform::Event{platform::EventKind::JoystickButton, moment.joystick};
    }
  }
  return std::nullopt;
}

platform::HotkeyOutcome HeadlessResident::RegisterHotkey(int id, int modifiers, int vk) {
  const bool taken =
      std::ranges::find(script_.takenKeys, std::pair{vk, modifiers}) != script_.takenKeys.end();
  trace_.Write("hotkey register " + std::to_string(id) + " " + KeyText(vk, modifiers) +
               (taken ? " refused" : ""));
  if (taken) return {platform::HotkeyOutcome::Kind::Taken};
  hotkeys_[id] = {vk, modifiers};
  return {};
}

void HeadlessResident::UnregisterHotkey(int id) {
  if (hotkeys_.erase(id) != 0) trace_.Write("hotkey unregister " + std::to_string(id));
}

bool HeadlessResident::AddTrayIcon(std::string_view tip) {
  trace_.Write("tray add " + trace_.Quote(tip));
  trayIcon_ = true;
  return true;
}

void HeadlessResident::SetTrayTip(std::string_view tip) {
  if (trayIcon_) trace_.Write("tray tip " + trace_.Quote(tip));
}

void HeadlessResident::RemoveTrayIcon() {
  if (trayIcon_) trace_.Write("tray remove");
  trayIcon_ = false;
}

std::optional<platform::JoystickState> HeadlessResident::ReadJoystick(int which) {
  if (!IsJoystick(which) || !script_.joystickAttached[Slot(which)]) return std::nullopt;
  return joysticks_[Slot(which)];
}

bool HeadlessResident::CaptureJoystick(int which) {
  if (!IsJoystick(which) || !script_.joystickAttached[Slot(which)]) return false;
  trace_.Write("joystick capture " + std::to_string(which));
  captured_[Slot(which)] = true;
  return true;
}

void HeadlessResident::ReleaseJoystick(int which) {
  if (!IsJoystick(which) || !captured_[Slot(which)]) return;
  trace_.Write("joystick release " + std::to_string(which));
  captured_[Slot(which)] = false;
}

std::optional<std::uint64_t> HeadlessResident::NextMoment() const {
  std::optional<std::uint64_t> next;
  if (next_ < script_.moments.size()) next = script_.moments[next_].at;
  if (stop_ && stop_->moment == StopMoment::Millisecond && stop_->at > clock_.Milliseconds()) {
    next = next ? std::min(*next, stop_->at) : stop_->at;
  }
  return next;
}

// Virtual time jumps to the next scripted moment. With nothing more to come no user is left to
// end the player, so the desktop ends it, as a request to stop with exit code 0 would.
platform::Event HeadlessResident::WaitEvent() {
  for (;;) {
    if (const int exitCode = session_->StopRequested())
      return {platform::EventKind::Stop, exitCode};
    if (auto event = TakeDue()) return *event;
    const std::optional<std::uint64_t> next = NextMoment();
    if (!next) {
      trace_.Write("idle: nothing more is scripted");
      return {platform::EventKind::Stop, 0};
    }
    clock_.IdleUntil(*next);
  }
}

}  // namespace wrenly::headless
