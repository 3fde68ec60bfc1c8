// Input blocking with XInput 2 device switches, watched over by the input guard.
#include "platform/x11/x11_block.h"

#include <string>

#include "platform/x11/x11_devices.h"

namespace wrenly::x11 {

// The guard hears of the devices before they go off, so that no moment exists in which the
// player could die with a device off that the guard does not know about.
void InputBlocker::Block(bool block) {
  if (block == blocked_) return;
  blocked_ = block;
  if (block) {
    disabled_ = EnabledPhysicalDevices(display_);
    std::string line = "block";
    for (const int device : disabled_) line += " " + std::to_string(device);
    guard_.Tell(line + "\n");
    for (const int device : disabled_) SetDeviceEnabled(display_, device, false);
  } else {
    for (const int device : disabled_) SetDeviceEnabled(display_, device, true);
    disabled_.clear();
  }
  display_.SyncAndTakeError();  // the change is in force when the call returns
  if (!block) guard_.Tell("unblock\n");
}

}  // namespace wrenly::x11
