// An open file as a file descriptor.
#include "platform/posix/posix_open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/file_descriptor.h"
#include "platform/posix/posix_files.h"

namespace wrenly::platform::posix {

namespace {

class PosixOpenFile : public OpenFile {
 public:
  explicit PosixOpenFile(int fd, bool mayBlock = false) : fd_(fd), mayBlock_(mayBlock) {}

  std::optional<std::size_t> Read(char* buffer, std::size_t size) override {
    if (mayBlock_ && !WaitUntilReadable(fd_.get())) {
      RecordFailure();
      return std::nullopt;
    }
    const ssize_t count = ReadSome(fd_.get(), buffer, size);
    if (count < 0) {
      RecordFailure();
      return std::nullopt;
    }
    return static_cast<std::size_t>(count);
  }
  // What a refused write left of its bytes in a file (a full disk takes a part) is cut off again,
  // so that the file never ends in a part of a line.
  bool Write(std::string_view bytes) override {
    struct stat before {};
    const bool regular = ::fstat(fd_.get(), &before) == 0 && S_ISREG(before.st_mode);
    if (WriteAll(fd_.get(), bytes)) return true;
    RecordFailure();
    if (regular && ::ftruncate(fd_.get(), before.st_size) == 0) {
      ::lseek(fd_.get(), before.st_size, SEEK_SET);
    }
    return false;
  }
  bool Close() override { return fd_.Close() || RecordFailure(); }
  const std::string& Error() const override { return error_; }

 private:
  // Keeps the reason that errno gives; false, for the failing call to return.
  bool RecordFailure() {
    error_ = SystemErrorText(errno);
    return false;
  }

  FileDescriptor fd_;
  bool mayBlock_;
  std::string error_;
};

int OpenFlags(FileMode mode) {
  // O_NONBLOCK: the open of a FIFO must not wait for the other end. Reads keep it and wait in
  // ReadSome, where a stop ends them; for writes it is cleared right after.
  const int common = O_CLOEXEC | O_NONBLOCK;
  switch (mode) {
    case FileMode::Read:
      return O_RDONLY | common;
    case FileMode::Write:
      return O_WRONLY | O_CREAT | O_TRUNC | common;
    case FileMode::Append:
      return O_WRONLY | O_CREAT | O_APPEND | common;
  }
  return O_RDONLY | common;
}

FileOpening Refused(int error, bool missing = false) {
  FileOpening opening;
  opening.missing = missing;
  opening.error = SystemErrorText(error);
  return opening;
}

}  // namespace

std::unique_ptr<OpenFile> OpenStandardInput() {
  return std::make_unique<PosixOpenFile>(::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0), true);
}

FileOpening OpenPosixFile(const std::string& path, FileMode mode) {
  FileDescriptor fd(::open(path.c_str(), OpenFlags(mode), 0666));
  if (!fd.valid()) {
    const bool missing = mode == FileMode::Read && (errno == ENOENT || errno == ENOTDIR);
    return Refused(errno, missing);
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return Refused(errno);
  if (S_ISDIR(status.st_mode)) return Refused(EISDIR);
  if (mode != FileMode::Read) {
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return Refused(errno);
  }
  FileOpening opening;
  opening.file = std::make_unique<PosixOpenFile>(fd.Release());
  return opening;
}

}  // namespace wrenly::platform::posix
