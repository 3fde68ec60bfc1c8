// The recorder's window on X11.
#include <cstdio>

#include "platform/native_desktop.h"
#include "platform/qt/qt_application.h"
#include "recorder/native_recorder.h"
#include "recorder/x11/x11_recorder.h"

namespace wrenly::recorder {

int RunNativeRecorder(platform::System& system) {
  system.CatchStopRequests();
  const X11Recorder::DesktopOpener openDesktop = [&system] {
    platform::NoNativeDesktop absence;
    return platform::OpenNativeDesktop(system, absence);
  };
  std::string why;
  const auto input = x11::RawInput::Open(why);
  if (!input || !openDesktop() || !qt::StartQt(why)) {
    std::fprintf(stderr, "scribbet: %s\n", why.empty() ? "no X11 desktop to record" : why.c_str());
    return 1;
  }
  // The window goes before Qt does.
  const int code = X11Recorder(system, openDesktop, *input).Run();
  qt::StopQt();
  return code;
}

}  // namespace wrenly::recorder
