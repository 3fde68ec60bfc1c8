// The recorder's window on X11: XInput 2's raw events into a Qt window.
#include <cstdio>

#include "platform/native_desktop.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/recorder_form.h"
#include "platform/x11/x11_raw_input.h"
#include "recorder/native_recorder.h"
#include "recorder/window/window_recorder.h"

namespace wrenly::recorder {

int RunNativeRecorder(platform::System& system) {
  system.CatchStopRequests();
  const WindowRecorder::DesktopOpener openDesktop = [&system] {
    platform::NoNativeDesktop absence;
    return platform::OpenNativeDesktop(system, absence);
  };
  std::string why;
  const auto input = x11::RawInput::Open(why);
  if (!input || !openDesktop() || !qt::StartQt(why, "scribbet")) {
    std::fprintf(stderr, "scribbet: %s\n", why.empty() ? "no X11 desktop to record" : why.c_str());
    return 1;
  }
  const int fd = input->Fd();
  const WindowRecorder::FormMaker makeForm = [fd, &system](platform::RecorderFormOwner& owner,
                                                           const platform::RecorderFormSpec& spec) {
    return std::make_unique<qt::QtRecorderForm>(owner, spec, fd, system.stopRequest());
  };
  // The window goes before Qt does.
  const int code = WindowRecorder(system, openDesktop, *input, makeForm).Run();
  qt::StopQt();
  return code;
}

}  // namespace wrenly::recorder
