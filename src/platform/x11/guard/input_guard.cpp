// The input guard: puts the user's input back in order when the player has gone without doing it
// itself (a crash, SIGKILL): releases the keys and buttons the player held and switches its
// blocked devices on again.
//
// Its standard input is one end of a socket pair whose other end only the player holds. The
// player writes lines, each replacing the last one of its kind:
//   block <device> ...     before it switches devices off
//   unblock                after it has switched them on again
//   keys <keycode> ...     the X keycodes it may leave down
//   buttons <button> ...   the pointer buttons it may leave down
// When the input ends (the player has ended, in order or not), the guard releases the keys and
// buttons and switches on the devices that the last lines name, and leaves. A player that ends
// in order has told it that nothing is held or blocked.
#include <X11/extensions/XTest.h>

#include <csignal>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/x11/x11_devices.h"
#include "platform/x11/x11_display.h"

namespace {

struct Left {
  std::vector<int> devices;
  std::vector<int> keys;
  std::vector<int> buttons;

  bool empty() const { return devices.empty() && keys.empty() && buttons.empty(); }
};

void Read(const std::string& line, Left& left) {
  std::istringstream words(line);
  std::string word;
  words >> word;
  std::vector<int> numbers;
  for (int number = 0; words >> number;) numbers.push_back(number);
  if (word == "block" || word == "unblock") left.devices = numbers;
  if (word == "keys") left.keys = numbers;
  if (word == "buttons") left.buttons = numbers;
}

// Through the XTest devices, which the player's own keys and buttons went down on: a key the user
// holds on a keyboard of their own stays down.
void Release(wrenly::x11::X11Display& display, const Left& left) {
  for (const int button : left.buttons) {
    XTestFakeButtonEvent(display.get(), static_cast<unsigned>(button), False, CurrentTime);
  }
  for (const int keycode : left.keys) {
    XTestFakeKeyEvent(display.get(), static_cast<unsigned>(keycode), False, CurrentTime);
  }
}

}  // namespace

int main() {
  // A terminal's Ctrl+C reaches the whole process group; the player stops in order, and the guard
  // must outlive it to be of use.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(signal, SIG_IGN);
  Left left;
  for (std::string line; std::getline(std::cin, line);) Read(line, left);
  if (left.empty()) return 0;
  std::string why;
  auto display = wrenly::x11::X11Display::Open(why);
  if (!display) {
    std::cerr << "wrenly-input-guard: " << why << "\n";
    return 1;
  }
  Release(*display, left);
  for (const int device : left.devices) wrenly::x11::SetDeviceEnabled(*display, device, true);
  display->SyncAndTakeError();
  return 0;
}
