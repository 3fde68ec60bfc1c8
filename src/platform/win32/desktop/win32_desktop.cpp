// SKELETON: the Win32 desktop is being written; until then every run is simulated.
#include "platform/native_desktop.h"

namespace wrenly::platform {

std::unique_ptr<Desktop> OpenNativeDesktop(System&, NoNativeDesktop& absence) {
  absence.why = "the Win32 desktop is not built yet";
  return nullptr;
}

}  // namespace wrenly::platform
