// The recorder's window on X11.
#include <cstdio>

#include "platform/native_desktop.h"
#include "platform/qt/qt_application.h"
#include "recorder/native_recorder.h"
#include "recorder/x11/x11_recorder.h"

namespace wrenly::recorder {

int RunNativeRecorder(platform::System& system) {
  system.CatchStopRequests();
  platform::NoNativeDesktop absence;
  const auto desktop = platform::OpenNativeDesktop(system, absence);
  std::string why = absence.why;
  const auto input = desktop ? x11::RawInput::Open(why) : nullptr;
  if (!input || !qt::StartQt(why)) {
    std::fprintf(stderr, "scribbet: %s\n", why.c_str());
    return 1;
  }
  // The window goes before Qt does.
  const int code = X11Recorder(system, *desktop, *input).Run();
  qt::StopQt();
  return code;
}

}  // namespace wrenly::recorder
