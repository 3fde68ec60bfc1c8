// The single-instance lock on POSIX: flock on a file in the user's runtime folder.
#include "platform/posix/instance_lock_posix.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace wrenly::platform::posix {

namespace {

class FlockInstanceLock : public InstanceLock {
 public:
  explicit FlockInstanceLock(int fd) : fd_(fd) {}
  FlockInstanceLock(const FlockInstanceLock&) = delete;
  FlockInstanceLock& operator=(const FlockInstanceLock&) = delete;
  ~FlockInstanceLock() override { ::close(fd_); }  // closing the last descriptor unlocks

 private:
  int fd_;
};

// A shared /tmp lets anyone make the folder first; a folder that is not the user's own, or that
// others may write, could hand the lock to them, so it is not used.
bool IsPrivateFolder(const std::string& folder) {
  struct stat status {};
  return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == ::getuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// An exclusive lock tried without waiting; EINTR cannot leave it half taken.
int TryLock(int fd) {
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  return result;
}

void ReportUnusableLock(const std::string& path, int error) {
  std::fprintf(stderr, "wrenly: cannot use the lock %s: %s\n", path.c_str(),
               std::generic_category().message(error).c_str());
}

}  // namespace

std::optional<std::string> LockFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] != '\0') {
    std::string folder(runtime);
    if (folder.back() != '/') folder += '/';
    return folder;
  }
  const std::string folder = "/tmp/wrenly-" + std::to_string(::getuid());
  ::mkdir(folder.c_str(), 0700);
  if (!IsPrivateFolder(folder)) {
    ReportUnusableLock(folder, EACCES);
    return std::nullopt;
  }
  return folder + "/";
}

std::string LockFileName(std::string_view name) {
  std::string file;
  for (char c : name) {
    const bool separator = c == '/' || c == ' ' || c == '\t';
    if (!separator) {
      file += c;
    } else if (file.empty() || file.back() != '_') {
      file += '_';
    }
  }
  return file + ".lock";
}

bool LockFileHeld(std::string_view name) {
  const std::optional<std::string> folder = LockFolder();
  if (!folder) return false;
  const std::string path = *folder + LockFileName(name);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;  // never made: nobody holds it
  const bool held = TryLock(fd) != 0 && errno == EWOULDBLOCK;
  ::close(fd);  // releases the probe's own lock at once
  return held;
}

std::unique_ptr<InstanceLock> TakeLockFile(std::string_view name) {
  const std::optional<std::string> folder = LockFolder();
  if (!folder) return nullptr;
  const std::string path = *folder + LockFileName(name);
  // O_CLOEXEC: a program the player starts must not keep the lock alive after the player ends.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    ReportUnusableLock(path, errno);
    return nullptr;
  }
  if (TryLock(fd) != 0) {
    const int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK) ReportUnusableLock(path, error);
    return nullptr;
  }
  return std::make_unique<FlockInstanceLock>(fd);
}

}  // namespace wrenly::platform::posix
