// A file descriptor owned by one object, and the reads and writes that finish what they can
// despite signals.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string_view>

namespace wrenly::platform::posix {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now, so that a failing close (a write the disk refused late) can be seen; errno says
  // why. Closing twice does nothing more.
  bool Close();
  // Hands the descriptor over to a new owner.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// One read; a signal that interrupts it is retried unless it asked the process to stop, so that
// a pipe whose writer never finishes cannot keep the player. A descriptor that does not block
// (how streams are read) waits here for its data, and a stop request ends that wait however
// close to it it came. -1 with errno on failure.
ssize_t ReadSome(int fd, char* buffer, std::size_t size);

// Waits until `fd` has data (or its end) to read; false, with errno EINTR, once a stop has been
// requested, however close to the wait the request came: a signal that came just before a
// blocking read began would interrupt nothing.
bool WaitUntilReadable(int fd);

// Writes every byte; false with errno when the system refuses (or a stop interrupts a write
// that waits, as on a full pipe).
bool WriteAll(int fd, std::string_view bytes);

}  // namespace wrenly::platform::posix
