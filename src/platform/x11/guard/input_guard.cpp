// The input guard: switches the player's blocked devices on again when the player has gone.
//
// Its standard input is one end of a socket pair whose other end only the player holds. The
// player writes "block <device> ..." before it switches devices off and "unblock" after it has
// switched them on. When the input ends (the player has ended, in order or not), the devices of
// a block that was never lifted are switched on, and the guard leaves.
#include <csignal>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/x11/x11_devices.h"
#include "platform/x11/x11_display.h"

namespace {

std::vector<int> Devices(const std::string& line) {
  std::istringstream words(line);
  std::string word;
  words >> word;
  std::vector<int> devices;
  if (word != "block") return devices;
  for (int device = 0; words >> device;) devices.push_back(device);
  return devices;
}

}  // namespace

int main() {
  // A terminal's Ctrl+C reaches the whole process group; the player stops in order, and the guard
  // must outlive it to be of use.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(signal, SIG_IGN);
  std::vector<int> blocked;
  for (std::string line; std::getline(std::cin, line);) blocked = Devices(line);
  if (blocked.empty()) return 0;
  std::string why;
  auto display = wrenly::x11::X11Display::Open(why);
  if (!display) {
    std::cerr << "wrenly-input-guard: " << why << "\n";
    return 1;
  }
  for (const int device : blocked) wrenly::x11::SetDeviceEnabled(*display, device, true);
  display->SyncAndTakeError();
  return 0;
}
