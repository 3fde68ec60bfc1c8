// What the backend tests do on the X server as other programs would: windows of their own, keys
// and buttons pressed from another connection. No X header here: Xlib's macros (None, Bool,
// Status) break Google Test's headers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/desktop.h"
#include "platform/geometry.h"

namespace wrenly::x11::test {

// What the harness set up: a window manager ("jwm" or "none") and a keymap ("us" or "jp").
std::string Setting(const char* name);
bool UnderWindowManager();

// Polls a condition for up to ten seconds: the server and the window manager act in their time.
bool Eventually(const std::function<bool()>& condition);

// The desktop under test; nullptr with `why` set when it cannot be opened.
std::unique_ptr<platform::Desktop> OpenDesktop(std::string& why);

// A plain window of one colour (0xRRGGBB), titled in UTF-8 in both title properties.
class TestWindow {
 public:
  TestWindow(std::string_view titleUtf8, int x, int y, unsigned width, unsigned height,
             unsigned long rgb = 0xFFFFFF);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  platform::WindowId id() const;
  // Maps it; true once it is shown (and framed, under a window manager).
  bool Show();
  void Destroy();
  // True once it is iconified.
  bool Iconify();
  // The root's child that holds the window: the frame under a window manager.
  platform::Rect Frame() const;

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

// Another client that presses keys (by keysym name) and buttons.
class OtherClient {
 public:
  OtherClient();
  ~OtherClient();
  void Key(const char* keysym, bool down);
  void Tap(const char* keysym);
  void Button(unsigned button, bool down);
  // Gives the input focus to the pointer's root: no window has it.
  void FocusNothing();
  void LockGroup(int group);

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace wrenly::x11::test
