// What the backend tests of the Windows desktop need around it: the desktop itself with a request
// to stop that a test can make, and receiver windows in processes of their own, as the windows a
// macro works on are.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/win32/os/win32_system.h"

namespace wrenly::platform::win32::test {

// Polls a condition for up to ten seconds: Wine, the X server and the window manager act in their
// own time.
bool Eventually(const std::function<bool()>& condition);

// The folder of the test program, where the tools beside it are, ending in "\".
std::wstring ProgramFolder();

// The real operating-system layer, with a request to stop that the test makes in place of a
// console's Ctrl+C.
class StoppableSystem : public Win32System {
 public:
  const StopRequest& stopRequest() override { return stop_; }
  void RequestStop(int exitCode) { stop_.Request(exitCode); }

 private:
  StopRequest stop_;
};

// The desktop under test on a system of its own.
struct TestDesktop {
  TestDesktop();
  StoppableSystem system;
  std::unique_ptr<Desktop> desktop;
};

// A window of tests/wine/receiver.cpp, in a process of its own, and the lines it logged.
class Receiver {
 public:
  // A shown window of that title (UTF-8), outer rectangle and client colour (0x00BBGGRR), which
  // has the focus once it is ready.
  Receiver(const std::string& titleUtf8, const Rect& rect, COLORREF colour = 0xFFFFFF);
  ~Receiver();
  Receiver(const Receiver&) = delete;
  Receiver& operator=(const Receiver&) = delete;

  HWND window() const { return window_; }
  WindowId id() const { return reinterpret_cast<WindowId>(window_); }
  // The outer rectangle as the receiver read it when it was ready.
  Rect rect() const { return rect_; }
  // The screen position of its client area's top-left corner.
  Point client() const { return client_; }
  // The logged lines that start with `kind` and a blank, without that word.
  std::vector<std::string> Lines(const std::string& kind) const;
  // The same once there are at least `count` of them, or after ten seconds.
  std::vector<std::string> WaitLines(const std::string& kind, std::size_t count) const;
  // Ends the process; its window is gone when this returns.
  void Close();

 private:
  std::wstring log_;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
  Rect rect_;
  Point client_;
};

}  // namespace wrenly::platform::win32::test
