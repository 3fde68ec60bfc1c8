// Xlib's process-wide error handlers come back after Qt's start replaced them.
#include "platform/qt/xlib_state.h"

#include <gtest/gtest.h>

#include <cstdlib>

// After the others: Xlib's macros (None, Bool) break their declarations.
#include <X11/Xlib.h>

namespace wrenly::qt {
namespace {

int PlayersHandler(Display*, XErrorEvent*) { return 0; }
int PlayersIoHandler(Display*) { return 0; }
int QtsHandler(Display*, XErrorEvent*) { return 0; }
int QtsIoHandler(Display*) { return 0; }

TEST(XlibState, HandlersComeBackAfterTheyWereReplaced) {
  XSetErrorHandler(PlayersHandler);
  XSetIOErrorHandler(PlayersIoHandler);
  {
    const XlibHandlersKeeper keeper;
    EXPECT_EQ(XSetErrorHandler(QtsHandler), PlayersHandler);
    EXPECT_EQ(XSetIOErrorHandler(QtsIoHandler), PlayersIoHandler);
  }
  EXPECT_EQ(XSetErrorHandler(nullptr), PlayersHandler);
  EXPECT_EQ(XSetIOErrorHandler(nullptr), PlayersIoHandler);
}

TEST(XlibState, AnUnreachableDisplayIsNamed) {
  const char* saved = std::getenv("DISPLAY");
  const std::string display = saved != nullptr ? saved : "";
  setenv("DISPLAY", ":1999", 1);
  std::string why;
  EXPECT_FALSE(DisplayReachable(why));
  EXPECT_NE(why.find("\":1999\""), std::string::npos) << why;
  if (saved != nullptr) {
    setenv("DISPLAY", display.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}

}  // namespace
}  // namespace wrenly::qt
