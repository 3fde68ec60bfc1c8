// The recorder's window on X11: the text area of recorded lines, quit, stop and resume, time
// measuring, and the colour and title tools. No Qt type crosses this header.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace wrenly::qt {

// What the window tells the program that owns it; every call comes from Qt's event loop.
class RecorderFormOwner {
 public:
  virtual ~RecorderFormOwner() = default;
  virtual void InputReady() = 0;  // the input connection has events waiting
  virtual void Quit() = 0;
  virtual void StopOrResume(bool stop) = 0;
  virtual void TimeCount(bool on) = 0;
  virtual void Colour() = 0;
  virtual void Title() = 0;
  virtual void Closed() = 0;  // the close box
  // Non-zero once someone outside asked the program to stop: the exit code to end with.
  virtual int StopRequested() = 0;
};

class RecorderForm {
 public:
  // Qt must run. `caption` (code page 932) titles the window and its boxes; `outer` is the
  // window's frame on the screen; `inputFd` is watched for events.
  RecorderForm(RecorderFormOwner& owner, std::string_view caption, const platform::Rect& outer,
               int intervalMs, int inputFd);
  ~RecorderForm();
  RecorderForm(const RecorderForm&) = delete;
  RecorderForm& operator=(const RecorderForm&) = delete;

  // Shows the window and runs until End; returns End's code.
  int Run();
  void End(int code);

  // A line (code page 932) for the text area, shown at the window's next interval.
  void Append(std::string_view line);
  // The text area's whole text in UTF-8, the lines not yet shown included.
  std::string MemoText();
  // The window's frame on the screen.
  platform::Rect OuterRect();
  // Runs `then` after `ms` milliseconds, the window staying responsive meanwhile.
  void After(int ms, std::function<void()> then);
  // The save dialog: the chosen path in code page 932, nullopt when cancelled or stopped.
  std::optional<std::string> AskSavePath();
  // A message box over the window with the recorder's caption; text in code page 932.
  int AskMessageBox(std::string_view text, unsigned flags);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace wrenly::qt
