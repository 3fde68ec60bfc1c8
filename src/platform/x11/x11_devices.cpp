// Input devices through XInput 2: which are physical, and their "Device Enabled" property.
#include "platform/x11/x11_devices.h"

#include <X11/Xatom.h>
#include <X11/extensions/XInput2.h>

namespace wrenly::x11 {

namespace {

bool IsXTestDevice(X11Display& display, int device) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom property = display.Intern("XTEST Device");
  const Status status = XIGetProperty(display.get(), device, property, 0, 1, False, AnyPropertyType,
                                      &type, &format, &items, &after, &data);
  if (data != nullptr) XFree(data);
  return status == Success && type != None;
}

}  // namespace

std::vector<int> EnabledPhysicalDevices(X11Display& display) {
  std::vector<int> devices;
  if (display.lost()) return devices;
  int count = 0;
  XIDeviceInfo* info = XIQueryDevice(display.get(), XIAllDevices, &count);
  for (int i = 0; i < count; ++i) {
    const bool slave = info[i].use == XISlaveKeyboard || info[i].use == XISlavePointer;
    if (slave && info[i].enabled && !IsXTestDevice(display, info[i].deviceid)) {
      devices.push_back(info[i].deviceid);
    }
  }
  if (info != nullptr) XIFreeDeviceInfo(info);
  return devices;
}

void SetDeviceEnabled(X11Display& display, int device, bool enabled) {
  if (display.lost()) return;
  unsigned char value = enabled ? 1 : 0;
  XIChangeProperty(display.get(), device, display.Intern("Device Enabled"), XA_INTEGER, 8,
                   PropModeReplace, &value, 1);
  display.Sent();
}

}  // namespace wrenly::x11
