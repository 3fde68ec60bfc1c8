// The X11 desktop's session between macro lines: the X connection's events, Qt's events once Qt
// runs, and requests to stop.
#pragma once

#include "platform/session.h"
#include "platform/system.h"
#include "platform/x11/qt_module_loader.h"
#include "platform/x11/x11_display.h"
#include "platform/x11/x11_events.h"
#include "platform/x11/x11_resident_events.h"

namespace wrenly::x11 {

class X11Session final : public platform::Session {
 public:
  X11Session(X11Display& display, EventPump& events, QtModuleLoader& qt, ResidentEvents& resident,
             const platform::StopRequest& request)
      : display_(display), events_(events), qt_(qt), resident_(resident), request_(request) {}

  // Sends the input of the line before, reads the events that have arrived (at most once a
  // millisecond) and lets Qt run its own. Never waits for the server.
  void ProcessMessages() override;
  // A request to stop, else what resident mode has seen (ProcessMessages reads it).
  platform::Event PollEvent() override {
    if (const int exitCode = StopRequested()) return {platform::EventKind::Stop, exitCode};
    return resident_.Take().value_or(platform::Event{});
  }
  // The operating system's request to stop; 1 once the connection to the display is lost, as
  // nothing the macro does can reach the desktop any more.
  int StopRequested() override;

 private:
  X11Display& display_;
  EventPump& events_;
  QtModuleLoader& qt_;
  ResidentEvents& resident_;
  const platform::StopRequest& request_;
};

}  // namespace wrenly::x11
