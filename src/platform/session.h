// The user's session between macro lines: pending window messages and requests to stop.
#pragma once

namespace wrenly::platform {

class Session {
 public:
  virtual ~Session() = default;
  // Handles every pending message of the player (timers, hotkeys, repaint). The driver calls it
  // once before every macro line, so it must be cheap when nothing is pending.
  virtual void ProcessMessages() = 0;
  // Has someone outside asked the player to stop (SIGINT, SIGTERM or SIGHUP on POSIX, a closed
  // console on Windows)? 0 while nobody has; otherwise the exit code to end with (128 + the
  // signal number on POSIX). The driver asks before every line and the long waits after every
  // slice, and end the program through the one shutdown path, so nothing stays held or blocked.
  // A sleep (Clock::Sleep) or a modal dialog in progress should return early once a stop is
  // requested; the player asks right after. Cheap: it only reads a flag that the signal handler
  // set. Once non-zero it stays non-zero.
  virtual int StopRequested() = 0;
};

}  // namespace wrenly::platform
