// A build without the X11 desktop.
#include "platform/x11_desktop.h"

namespace wrenly::platform {

std::unique_ptr<Desktop> OpenX11Desktop(std::string& why) {
  why = "this build has no X11 desktop";
  return nullptr;
}

}  // namespace wrenly::platform
