// The user's own keyboards and pointers, and switching them off and on with XInput 2.
#pragma once

#include <vector>

#include "platform/x11/x11_display.h"

namespace wrenly::x11 {

// The enabled keyboards and pointers attached to the core devices, except those through which
// synthetic input (XTest) flows.
std::vector<int> EnabledPhysicalDevices(X11Display& display);

// Sends the change; a device that has gone away meanwhile is no error.
void SetDeviceEnabled(X11Display& display, int device, bool enabled);

}  // namespace wrenly::x11
