// A build without a native desktop: every run is simulated.
#include "platform/native_desktop.h"

namespace wrenly::platform {

std::unique_ptr<Desktop> OpenNativeDesktop(System&, NoNativeDesktop& absence) {
  absence.why = "this build has no native desktop";
  return nullptr;
}

}  // namespace wrenly::platform
