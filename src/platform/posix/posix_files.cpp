// Whole files read and replaced with POSIX calls.
#include "platform/posix/posix_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "common/text/encoding.h"
#include "platform/posix/stop_signals.h"

namespace wrenly::platform::posix {

namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, so that a failing close (a write the disk refused late) can be seen.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

FileContents Refused(int error) {
  FileContents contents;
  contents.exists = true;
  contents.error = SystemErrorText(error);
  return contents;
}

// A pipe or a device is read as a stream, up to this much: one that never ends (/dev/zero) must
// not fill the memory.
constexpr std::size_t kMaxStreamBytes = std::size_t{64} << 20;

// Reads to the end; 0, or the errno of the failure. A stop requested from outside while a read
// waits ends the reading, so that a pipe whose writer never finishes cannot keep the player.
int ReadAll(int fd, std::string& bytes, std::size_t limit) {
  char buffer[65536];
  while (true) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) return 0;
    if (count < 0) {
      if (errno == EINTR && SignalStopRequest().ExitCode() == 0) continue;
      return errno;
    }
    if (static_cast<std::size_t>(count) > limit - bytes.size()) return EFBIG;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

// The open did not wait for a pipe's writer; the reads of a stream must wait for its data.
bool WaitForData(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// The file a write should replace: the target of a symbolic link, so the link survives.
std::string FileToReplace(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
  char* target = ::realpath(path.c_str(), nullptr);
  if (target == nullptr) return path;
  std::string resolved(target);
  std::free(target);
  return resolved;
}

// A new file in the target's folder (a rename never crosses file systems), unique by process and
// attempt; O_EXCL keeps it from ever being an existing file or link.
int CreateTemporaryBeside(const std::string& path, std::string& temporary) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary =
        folder + "." + base + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Makes the rename itself durable.
void SyncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

bool WriteTemporary(int fd, const std::string& target, std::string_view bytes, bool sync) {
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  return WriteAll(fd, bytes) && (!sync || ::fsync(fd) == 0);
}

}  // namespace

std::string SystemErrorText(int error) {
  return text::Utf8ToCp932(std::error_code(error, std::generic_category()).message());
}

FileContents ReadWholeFile(const std::string& path) {
  // O_NONBLOCK keeps the open of a pipe from waiting for a writer; it means nothing for files.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return FileContents{};
    return Refused(errno);
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return Refused(errno);
  if (S_ISDIR(status.st_mode)) return Refused(EISDIR);
  const bool stream = S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode);
  if (!S_ISREG(status.st_mode) && !stream) return Refused(EINVAL);
  if (stream && !WaitForData(fd.get())) return Refused(errno);
  FileContents contents;
  contents.exists = true;
  if (!stream) contents.bytes.reserve(static_cast<std::size_t>(status.st_size));
  const std::size_t limit = stream ? kMaxStreamBytes : contents.bytes.max_size();
  if (const int error = ReadAll(fd.get(), contents.bytes, limit)) return Refused(error);
  contents.read = true;
  return contents;
}

bool ReplaceFileAtomically(const std::string& path, std::string_view bytes, int* error, bool sync) {
  const auto failed = [error](const std::string& temporary) {
    if (error != nullptr) *error = errno;
    if (!temporary.empty()) ::unlink(temporary.c_str());
    return false;
  };
  const std::string target = FileToReplace(path);
  std::string temporary;
  FileDescriptor fd(CreateTemporaryBeside(target, temporary));
  if (fd.get() < 0) return failed({});
  if (!WriteTemporary(fd.get(), target, bytes, sync) || !fd.Close() ||
      ::rename(temporary.c_str(), target.c_str()) != 0) {
    return failed(temporary);
  }
  if (sync) SyncFolderOf(target);
  return true;
}

bool IsRegularFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace wrenly::platform::posix
