// Whole files read and replaced with POSIX calls.
#include "platform/posix/posix_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "common/text/encoding.h"
#include "platform/posix/stop_signals.h"

namespace wrenly::platform::posix {

namespace {

FileContents Refused(int error) {
  FileContents contents;
  contents.exists = true;
  contents.error = SystemErrorText(error);
  return contents;
}

// A pipe or a device is read as a stream, up to this much: one that never ends (/dev/zero) must
// not fill the memory.
constexpr std::size_t kMaxStreamBytes = std::size_t{64} << 20;

// Reads to the end; 0, or the errno of the failure.
int ReadAll(int fd, std::string& bytes, std::size_t limit) {
  char buffer[65536];
  while (true) {
    const ssize_t count = ReadSome(fd, buffer, sizeof buffer);
    if (count == 0) return 0;
    if (count < 0) return errno;
    if (static_cast<std::size_t>(count) > limit - bytes.size()) return EFBIG;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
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

// Puts `from` in the place of an existing regular file `to` by swapping the two and removing the
// old one. A plain rename over an existing file makes some file systems (ext4 among them) start
// writing the new file out at once, their guard for programs that replace files without syncing;
// for a file that is not synced on purpose (a capture, written again and again) that costs more
// than the writing itself. Readers still see the old contents or the new, never a mixture.
int SwapIntoPlace(const std::string& from, const std::string& to) {
  struct stat status {};
  if (::lstat(to.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
      ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  return ::rename(from.c_str(), to.c_str());
}

// Makes the rename itself durable.
void SyncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

}  // namespace

std::string SystemErrorText(int error) {
  return text::Utf8ToCp932(std::error_code(error, std::generic_category()).message());
}

FileContents ReadWholeFile(const std::string& path) {
  // O_NONBLOCK keeps the open of a pipe from waiting for a writer, and its reads wait in ReadSome,
  // where a stop ends them; it means nothing for files.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) {
    if (errno == ENOENT || errno == ENOTDIR) return FileContents{};
    return Refused(errno);
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return Refused(errno);
  if (S_ISDIR(status.st_mode)) return Refused(EISDIR);
  const bool stream = S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode);
  if (!S_ISREG(status.st_mode) && !stream) return Refused(EINVAL);
  FileContents contents;
  contents.exists = true;
  if (!stream) contents.bytes.reserve(static_cast<std::size_t>(status.st_size));
  const std::size_t limit = stream ? kMaxStreamBytes : contents.bytes.max_size();
  if (const int error = ReadAll(fd.get(), contents.bytes, limit)) return Refused(error);
  contents.read = true;
  return contents;
}

ReplacementFile::ReplacementFile(const std::string& path)
    : target_(FileToReplace(path)),
      fd_(CreateTemporaryBeside(target_, temporary_)),
      pending_(fd_.valid()) {}

ReplacementFile::~ReplacementFile() {
  if (!pending_) return;
  const int error = errno;
  ::unlink(temporary_.c_str());
  errno = error;  // the reason of the failure stays readable
}

bool ReplacementFile::Commit(bool replace, bool durable) {
  if (!pending_) return false;
  if (durable && ::fsync(fd_.get()) != 0) return false;
  if (!fd_.Close()) return false;
  const int renamed = !replace  ? RenameWithoutReplacing(temporary_, target_)
                      : durable ? ::rename(temporary_.c_str(), target_.c_str())
                                : SwapIntoPlace(temporary_, target_);
  if (renamed != 0) return false;
  pending_ = false;
  if (durable) SyncFolderOf(target_);
  return true;
}

WriteOutcome ReplaceFileAtomically(const std::string& path, std::string_view bytes, bool durable) {
  ReplacementFile file(path);
  struct stat old {};
  const bool written =
      file.fd() >= 0 &&
      (::stat(file.target().c_str(), &old) != 0 || ::fchmod(file.fd(), old.st_mode & 07777) == 0) &&
      WriteAll(file.fd(), bytes) && file.Commit(true, durable);
  if (written) return {};
  return {false, SystemErrorText(errno)};
}

int RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  struct stat status {};
  if (::lstat(to.c_str(), &status) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::rename(from.c_str(), to.c_str());
}

bool IsRegularFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace wrenly::platform::posix
