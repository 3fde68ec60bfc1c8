// Reading the events of the X connection: key and button changes, keymap and layout switches.
#pragma once

#include <X11/Xlib.h>

#include "platform/x11/x11_display.h"
#include "platform/x11/x11_key_state.h"
#include "platform/x11/x11_keymap.h"

namespace wrenly::x11 {

// Told of the key presses that reach the player's own connection: those of its key grabs.
class KeyPressWatcher {
 public:
  virtual ~KeyPressWatcher() = default;
  virtual void KeyPressed(const XKeyEvent& event) = 0;
};

class EventPump {
 public:
  // Asks the server for the events; call before the key state takes its first reading, so that
  // no change falls between the reading and the events.
  static void SelectEvents(X11Display& display);

  EventPump(X11Display& display, KeyState& keys, X11Keymap& keymap);

  // Handles every event that has arrived, without waiting for more.
  void Pump();
  // The same, at most once a millisecond: cheap enough to call before every macro line and with
  // every key-state read, yet no key held for a moment is missed. After synthetic events it
  // pumps at once and waits for their raw events, so that the key state shows what the player
  // itself pressed from the next read on.
  void PumpIfDue();
  // A synthetic event is going out. A long burst of them turns the raw events off until the next
  // pump, which reads the key state afresh: the burst's own keys need not come back to us.
  void Sending();
  // The one watcher of grabbed key presses; nullptr for none.
  void WatchKeyPresses(KeyPressWatcher* watcher) { keyPresses_ = watcher; }

 private:
  void Handle(XEvent& event);
  void HandleInput(XGenericEventCookie& cookie);
  void HandleKeyboard(const XEvent& event);
  void ResumeRawEvents();

  X11Display& display_;
  KeyState& keys_;
  X11Keymap& keymap_;
  long long lastPumpNs_ = -1'000'000'000;
  bool keymapChanged_ = false;
  int burst_ = 0;  // synthetic events since the last pump
  bool paused_ = false;
  KeyPressWatcher* keyPresses_ = nullptr;
};

}  // namespace wrenly::x11
