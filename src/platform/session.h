// The user's session between macro lines: pending window messages, and what the desktop hands
// back to the player.
#pragma once

namespace wrenly::platform {

// Something that happened on the desktop for the player to act on. A backend never calls the
// player: it keeps what happened until the player polls, between macro lines and, when no macro
// runs, in its idle loop. Hotkeys, the tray icon, the menu window, joystick buttons and the
// recorder's input each join as a kind of their own.
enum class EventKind {
  None,            // nothing is pending
  Stop,            // someone outside asked the player to stop; `code` is the exit code to end with
  Hotkey,          // a registered hotkey was pressed; `code` is its id
  TrayRightClick,  // the tray icon was clicked with the right button
  JoystickButton,  // a button of a captured joystick went down; `code` is the joystick, 1 or 2
};

struct Event {
  EventKind kind = EventKind::None;
  int code = 0;
};

class Session {
 public:
  virtual ~Session() = default;
  // Handles every pending message of the player (timers, repaint). The driver calls it once
  // before every macro line, so it must be cheap when nothing is pending.
  virtual void ProcessMessages() = 0;
  // The next event, or one of kind None. A request to stop, once made, is the first event of
  // every poll, so that no other event can hide it. Cheap: the driver polls before every line.
  virtual Event PollEvent() = 0;
  // Has someone outside asked the player to stop (SIGINT, SIGTERM or SIGHUP on POSIX, a closed
  // console on Windows)? 0 while nobody has; otherwise the exit code to end with (128 + the
  // signal number on POSIX). For the waits in progress: a sleep (Clock::Sleep) or a modal dialog
  // should return early once a stop is requested, and its caller asks right after, to end the
  // program through the one shutdown path, so nothing stays held or blocked. Cheap: it reads a
  // flag that the handler set. Once non-zero it stays non-zero.
  virtual int StopRequested() = 0;
};

}  // namespace wrenly::platform
