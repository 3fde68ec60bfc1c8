// The recorder's window and the input it records, as each desktop gives them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace wrenly::platform {

// One change of a key or mouse button of the user's, as it happened.
struct InputChange {
  int vk = 0;  // the mouse buttons are 1 (left), 2 (right) and 4 (middle)
  bool down = true;
  Point pointer;           // buttons: where the pointer was when the press arrived
  std::uint32_t time = 0;  // milliseconds of the desktop's clock
};

// Every change of the user's keys and buttons, missed by no look at their state now and then.
class RecorderInput {
 public:
  virtual ~RecorderInput() = default;
  // The changes that came since the last call, in order, appended to `changes`. A virtual key is
  // down while any of the keys it stands for is: releasing one Shift while the other is held
  // changes nothing.
  virtual void Drain(std::vector<InputChange>& changes) = 0;
  // The time of the last change read.
  virtual std::uint32_t LastTime() const = 0;
};

// What the recorder's window tells the recorder; every call comes from the window's message loop.
class RecorderFormOwner {
 public:
  virtual ~RecorderFormOwner() = default;
  virtual void InputReady() = 0;  // changes wait in the input
  virtual void Quit() = 0;
  virtual void StopOrResume(bool stop) = 0;
  virtual void TimeCount(bool on) = 0;
  virtual void Colour() = 0;
  virtual void Title() = 0;
  virtual void Closed() = 0;  // the close box
  // The input's connection to the desktop broke: nothing more can be recorded.
  virtual void InputLost() = 0;
  // The user's session ends (a logoff, a shutdown) where the system tells it to windows, not by a
  // stop request: the system ends the program as soon as this returns.
  virtual void SessionEnding() = 0;
  // Non-zero once someone outside asked the program to stop: the exit code to end with.
  virtual int StopRequested() = 0;
};

// The window: the text area of recorded lines, quit, stop and resume, time measuring, and the
// colour and title tools, laid out alike on every desktop.
class RecorderForm {
 public:
  virtual ~RecorderForm() = default;
  // Shows the window and runs its messages until End; returns End's code.
  virtual int Run() = 0;
  virtual void End(int code) = 0;
  // A line (code page 932) for the text area, shown at the window's next interval.
  virtual void Append(std::string_view line) = 0;
  // The text area's whole text in UTF-8, the lines not yet shown included.
  virtual std::string MemoText() = 0;
  // The window's frame on the screen.
  virtual Rect OuterRect() = 0;
  // Runs `then` after `ms` milliseconds, the window answering meanwhile.
  virtual void After(int ms, std::function<void()> then) = 0;
  // The save dialog: the chosen path in code page 932; nullopt when cancelled or stopped.
  virtual std::optional<std::string> AskSavePath() = 0;
  // A message box over the window with its caption; text in code page 932.
  virtual int AskMessageBox(std::string_view text, unsigned flags) = 0;
};

// How the window is made: its owner, its caption (code page 932), its frame on the screen and how
// often new lines are shown.
struct RecorderFormSpec {
  std::string_view caption;
  Rect outer;
  int intervalMs = 10;
};

}  // namespace wrenly::platform
