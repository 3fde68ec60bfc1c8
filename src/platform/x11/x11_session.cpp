// Message processing and stop requests on the X11 desktop.
#include "platform/x11/x11_session.h"

namespace wrenly::x11 {

void X11Session::ProcessMessages() {
  display_.Flush();
  events_.PumpIfDue();
  qt_.ProcessEvents();
}

int X11Session::StopRequested() {
  if (const int code = request_.ExitCode()) return code;
  return display_.lost() ? 1 : 0;
}

}  // namespace wrenly::x11
