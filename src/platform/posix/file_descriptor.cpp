// File descriptors and their interrupted calls.
#include "platform/posix/file_descriptor.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/stop_signals.h"

namespace wrenly::platform::posix {

namespace {

bool RetryAfter(int error) { return error == EINTR && SignalStopRequest().ExitCode() == 0; }

}  // namespace

// A stop request wakes the wait on its own descriptor, which a signal cannot miss.
bool WaitUntilReadable(int fd) {
  pollfd fds[2] = {{fd, POLLIN, 0}, {SignalStopRequest().WakeDescriptor(), POLLIN, 0}};
  while (true) {
    const int ready = ::poll(fds, 2, -1);
    if (ready < 0 && RetryAfter(errno)) continue;
    if (ready > 0 && fds[0].revents != 0) return true;
    if (ready > 0) errno = EINTR;
    return false;
  }
}

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileDescriptor::Close() {
  if (fd_ < 0) return true;
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0;
}

ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
  while (true) {
    const ssize_t count = ::read(fd, buffer, size);
    if (count >= 0) return count;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!WaitUntilReadable(fd)) return -1;
    } else if (!RetryAfter(errno)) {
      return -1;
    }
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0) {
      if (RetryAfter(errno)) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

}  // namespace wrenly::platform::posix
