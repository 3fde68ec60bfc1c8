// Input blocking with XInput 2 device switches, watched over by a guard process.
#include "platform/x11/x11_block.h"

#include <spawn.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/x11/x11_devices.h"

extern char** environ;

namespace wrenly::x11 {

InputBlocker::InputBlocker(X11Display& display, std::string programFolder)
    : display_(display), programFolder_(std::move(programFolder)) {}

InputBlocker::~InputBlocker() {
  Block(false);
  if (guard_ >= 0) close(guard_);  // the guard sees the end of its input and leaves
}

// The guard hears of the devices before they go off, so that no moment exists in which the
// player could die with a device off that the guard does not know about.
void InputBlocker::Block(bool block) {
  if (block == blocked_) return;
  blocked_ = block;
  if (block) {
    disabled_ = EnabledPhysicalDevices(display_);
    std::string line = "block";
    for (const int device : disabled_) line += " " + std::to_string(device);
    TellGuard(line + "\n");
    for (const int device : disabled_) SetDeviceEnabled(display_, device, false);
  } else {
    for (const int device : disabled_) SetDeviceEnabled(display_, device, true);
    disabled_.clear();
  }
  display_.SyncAndTakeError();  // the change is in force when the call returns
  if (!block) TellGuard("unblock\n");
}

void InputBlocker::TellGuard(const std::string& line) {
  if (guard_ < 0 && !StartGuard()) return;
  // MSG_NOSIGNAL: a guard that has died must not take the player with it.
  if (send(guard_, line.data(), line.size(), MSG_NOSIGNAL) < 0 && !guardFailed_) {
    guardFailed_ = true;
    std::fprintf(stderr, "wrenly: the input guard does not listen: %s\n", std::strerror(errno));
  }
}

// The guard reads a socket pair's other end as its standard input; our end is closed in every
// program the player starts, so that only the player itself can keep the guard waiting.
bool InputBlocker::StartGuard() {
  if (guardFailed_) return false;
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    guardFailed_ = true;
    return false;
  }
  const std::string path = programFolder_ + kInputGuardName;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  // Nothing else of the player's, its X connection least of all, lives on in the guard.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (error != 0) {
    close(ends[0]);
    guardFailed_ = true;
    std::fprintf(stderr,
                 "wrenly: cannot start %s (%s): should the player die while input is blocked, "
                 "the keyboard and the mouse would stay off\n",
                 path.c_str(), std::strerror(error));
    return false;
  }
  guard_ = ends[0];
  return true;
}

}  // namespace wrenly::x11
