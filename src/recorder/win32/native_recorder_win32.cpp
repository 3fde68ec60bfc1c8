// The recorder's window on Windows: raw input into a plain Win32 window.
#include <cstdio>

#include "platform/native_desktop.h"
#include "platform/win32/desktop/win32_recorder_form.h"
#include "platform/win32/desktop/win32_session.h"
#include "recorder/native_recorder.h"
#include "recorder/window/window_recorder.h"

namespace wrenly::recorder {

int RunNativeRecorder(platform::System& system) {
  system.CatchStopRequests();
  const WindowRecorder::DesktopOpener openDesktop = [&system] {
    platform::NoNativeDesktop absence;
    return platform::OpenNativeDesktop(system, absence);
  };
  if (!openDesktop()) {
    std::fputs("scribbet: no Windows desktop to record\n", stderr);
    return 1;
  }
  platform::win32::Win32RecorderInput input;
  platform::win32::Win32Session session(system.stopRequest());
  const WindowRecorder::FormMaker makeForm = [&](platform::RecorderFormOwner& owner,
                                                 const platform::RecorderFormSpec& spec) {
    return std::make_unique<platform::win32::Win32RecorderForm>(owner, spec, input, session);
  };
  return WindowRecorder(system, openDesktop, input, makeForm).Run();
}

}  // namespace wrenly::recorder
