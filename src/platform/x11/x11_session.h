// The X11 desktop's session between macro lines: the X connection's events, Qt's events once Qt
// runs, and requests to stop.
#pragma once

#include "platform/session.h"
#include "platform/system.h"
#include "platform/x11/qt_module_loader.h"
#include "platform/x11/x11_display.h"
#include "platform/x11/x11_events.h"

namespace wrenly::x11 {

class X11Session final : public platform::Session {
 public:
  X11Session(X11Display& display, EventPump& events, QtModuleLoader& qt,
             const platform::StopRequest& request)
      : display_(display), events_(events), qt_(qt), request_(request) {}

  // Sends the input of the line before, reads the events that have arrived (at most once a
  // millisecond) and lets Qt run its own. Never waits for the server.
  void ProcessMessages() override;
  // The only event of the X11 desktop so far is a request to stop.
  platform::Event PollEvent() override {
    if (const int exitCode = StopRequested()) return {platform::EventKind::Stop, exitCode};
    return {};
  }
  // The operating system's request to stop; 1 once the connection to the display is lost, as
  // nothing the macro does can reach the desktop any more.
  int StopRequested() override;

 private:
  X11Display& display_;
  EventPump& events_;
  QtModuleLoader& qt_;
  const platform::StopRequest& request_;
};

}  // namespace wrenly::x11
