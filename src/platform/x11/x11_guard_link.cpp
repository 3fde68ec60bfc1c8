// Starting the input guard and talking to it over a socket pair that only the player holds.
#include "platform/x11/x11_guard_link.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/x11/helper_spawn.h"

namespace wrenly::x11 {

GuardLink::GuardLink(std::string path) : path_(std::move(path)) {}

GuardLink::~GuardLink() {
  if (guard_ >= 0) close(guard_);
}

void GuardLink::Tell(std::string_view lines) {
  if (guard_ < 0 && !Start()) return;
  // MSG_NOSIGNAL: a guard that has died must not take the player with it.
  if (send(guard_, lines.data(), lines.size(), MSG_NOSIGNAL) < 0 && !failed_) {
    failed_ = true;
    std::fprintf(stderr, "wrenly: the input guard does not listen: %s\n", std::strerror(errno));
  }
}

// The guard reads a socket pair's other end as its standard input; our end is closed in every
// program the player starts, so that only the player itself can keep the guard waiting.
bool GuardLink::Start() {
  if (failed_) return false;
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    failed_ = true;
    return false;
  }
  pid_t pid = 0;
  const int error = SpawnHelper(path_, ends[1], false, pid);
  close(ends[1]);
  if (error != 0) {
    close(ends[0]);
    failed_ = true;
    std::fprintf(stderr,
                 "wrenly: cannot start %s (%s): should the player die without ending in order, "
                 "blocked input would stay off and held keys and buttons down\n",
                 path_.c_str(), std::strerror(error));
    return false;
  }
  guard_ = ends[0];
  return true;
}

}  // namespace wrenly::x11
