// Resident mode on X11.
#include "platform/x11/x11_resident.h"

#include <poll.h>

#include <vector>

namespace wrenly::x11 {

namespace {

bool IsJoystick(int which) { return which == 1 || which == 2; }

std::size_t Slot(int which) { return static_cast<std::size_t>(which - 1); }

}  // namespace

X11Resident::X11Resident(X11Display& display, const X11Keymap& keymap, EventPump& events,
                         QtModuleLoader& qt, platform::Session& session, ResidentEvents& pending,
                         const platform::StopRequest& request)
    : display_(display),
      events_(events),
      qt_(qt),
      session_(session),
      pending_(pending),
      request_(request),
      grabs_(display, keymap) {
  events_.WatchKeyPresses(this);
}

X11Resident::~X11Resident() {
  RemoveTrayIcon();
  events_.WatchKeyPresses(nullptr);
}

platform::HotkeyOutcome X11Resident::RegisterHotkey(int id, int modifiers, int vk) {
  return grabs_.Grab(id, modifiers, vk);
}

// A passive grab, once its key goes down, grabs the whole keyboard until the key comes up; the
// grab is let go at once, so that the macro's keys reach the window that has the focus even while
// the user still holds the hotkey.
void X11Resident::KeyPressed(const XKeyEvent& event) {
  const std::optional<int> id = grabs_.IdOf(event);
  if (!id) return;
  XUngrabKeyboard(display_.get(), event.time);
  display_.Sent();
  pending_.Push({platform::EventKind::Hotkey, *id});
}

bool X11Resident::AddTrayIcon(std::string_view tip) {
  const qt::ModuleTable* table = qt_.Load();
  if (table == nullptr) return false;
  trayIcon_ = table->addTrayIcon(std::string(tip).c_str(), TrayRightClicked, this);
  return trayIcon_;
}

void X11Resident::TrayRightClicked(void* self) {
  static_cast<X11Resident*>(self)->pending_.Push({platform::EventKind::TrayRightClick, 0});
}

void X11Resident::SetTrayTip(std::string_view tip) {
  if (trayIcon_) qt_.Load()->setTrayTip(std::string(tip).c_str());
}

void X11Resident::RemoveTrayIcon() {
  if (trayIcon_) qt_.Load()->removeTrayIcon();
  trayIcon_ = false;
}

std::optional<platform::JoystickState> X11Resident::ReadJoystick(int which) {
  if (!IsJoystick(which)) return std::nullopt;
  // A captured device is read through its open descriptor: a second reader of the same feed
  // would take records from the first.
  JoystickCapture& captured = joysticks_[Slot(which)];
  if (captured.open()) return captured.State();
  return ReadJoystickNow(which);
}

bool X11Resident::CaptureJoystick(int which) {
  return IsJoystick(which) && joysticks_[Slot(which)].Open(which);
}

void X11Resident::ReleaseJoystick(int which) {
  if (IsJoystick(which)) joysticks_[Slot(which)].Close();
}

std::optional<platform::Event> X11Resident::JoystickPress() {
  for (int which = 1; which <= 2; ++which) {
    if (joysticks_[Slot(which)].ReadPresses()) {
      return platform::Event{platform::EventKind::JoystickButton, which};
    }
  }
  return std::nullopt;
}

// Everything that can end the wait is a descriptor: the X connection, the request to stop and
// the captured joysticks. With the tray icon shown, Qt's event loop waits on them beside its own
// connection; without it, poll does.
void X11Resident::Block() {
  std::vector<int> fds{ConnectionNumber(display_.get())};
  if (request_.WakeDescriptor() >= 0) fds.push_back(request_.WakeDescriptor());
  for (const JoystickCapture& joystick : joysticks_) {
    if (joystick.open()) fds.push_back(joystick.fd());
  }
  if (trayIcon_) {
    qt_.Load()->waitForActivity(fds.data(), static_cast<int>(fds.size()));
    return;
  }
  std::vector<pollfd> polled;
  for (const int fd : fds) polled.push_back({fd, POLLIN, 0});
  poll(polled.data(), polled.size(), -1);  // a signal or an error only sends it round again
}

platform::Event X11Resident::WaitEvent() {
  // Buttons pressed while the joystick's macro ran start nothing, as hotkeys pressed meanwhile.
  for (JoystickCapture& joystick : joysticks_) joystick.ReadPresses();
  for (;;) {
    if (const int exitCode = session_.StopRequested()) return {platform::EventKind::Stop, exitCode};
    display_.Flush();
    events_.Pump();
    if (auto event = pending_.Take()) return *event;
    if (auto event = JoystickPress()) return *event;
    // Pump read everything Xlib had: what comes now makes the connection readable.
    if (session_.StopRequested() == 0) Block();
  }
}

}  // namespace wrenly::x11
