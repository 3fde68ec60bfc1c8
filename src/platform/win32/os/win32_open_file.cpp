// An open file as a handle of the system.
#include "platform/win32/os/win32_open_file.h"

#include <windows.h>

#include <optional>
#include <string>

#include "platform/win32/os/console_stops.h"
#include "platform/win32/os/file_handle.h"
#include "platform/win32/os/win32_files.h"

namespace wrenly::platform::win32 {

namespace {

class Win32OpenFile : public OpenFile {
 public:
  explicit Win32OpenFile(HANDLE handle)
      : handle_(handle), disk_(GetFileType(handle) == FILE_TYPE_DISK) {}

  // A pipe whose writer has gone has ended. A stream's read waits for its writer, until a stop
  // is requested.
  std::optional<std::size_t> Read(char* buffer, std::size_t size) override {
    std::optional<StopCancelsRead> cancellable;
    if (!disk_) {
      cancellable.emplace();
      if (StopCancelsRead::Requested()) return Failed(ERROR_OPERATION_ABORTED);
    }
    DWORD count = 0;
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (::ReadFile(handle_.get(), buffer, asked, &count, nullptr)) return count;
    if (GetLastError() == ERROR_BROKEN_PIPE) return 0;
    return Failed(GetLastError());
  }

  // What a refused write left of its bytes in a file (a full disk takes a part) is cut off again,
  // so that the file never ends in a part of a line.
  bool Write(std::string_view bytes) override {
    LARGE_INTEGER start{};
    if (disk_) SetFilePointerEx(handle_.get(), LARGE_INTEGER{}, &start, FILE_CURRENT);
    while (!bytes.empty()) {
      DWORD written = 0;
      const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
      if (!::WriteFile(handle_.get(), bytes.data(), asked, &written, nullptr)) {
        RecordFailure();
        if (disk_ && SetFilePointerEx(handle_.get(), start, nullptr, FILE_BEGIN)) {
          SetEndOfFile(handle_.get());
        }
        return false;
      }
      bytes.remove_prefix(written);
    }
    return true;
  }

  bool Close() override { return handle_.Close() || RecordFailure(); }
  const std::string& Error() const override { return error_; }

 private:
  // Keep the reason of the last error, for the failing call to return.
  bool RecordFailure() {
    Failed(GetLastError());
    return false;
  }
  std::nullopt_t Failed(DWORD error) {
    error_ = SystemErrorText(error);
    return std::nullopt;
  }

  FileHandle handle_;
  bool disk_;
  std::string error_;
};

DWORD Access(FileMode mode) { return mode == FileMode::Read ? GENERIC_READ : GENERIC_WRITE; }

DWORD Creation(FileMode mode) {
  switch (mode) {
    case FileMode::Read:
      return OPEN_EXISTING;
    case FileMode::Write:
      return CREATE_ALWAYS;
    case FileMode::Append:
      return OPEN_ALWAYS;
  }
  return OPEN_EXISTING;
}

FileOpening Refused(DWORD error, bool missing) {
  FileOpening opening;
  opening.missing = missing;
  opening.error = SystemErrorText(error);
  return opening;
}

}  // namespace

std::unique_ptr<OpenFile> OpenStandardInput() {
  const HANDLE process = GetCurrentProcess();
  HANDLE own = INVALID_HANDLE_VALUE;
  if (!DuplicateHandle(process, GetStdHandle(STD_INPUT_HANDLE), process, &own, 0, FALSE,
                       DUPLICATE_SAME_ACCESS)) {
    own = INVALID_HANDLE_VALUE;
  }
  return std::make_unique<Win32OpenFile>(own);
}

FileOpening OpenWin32File(std::string_view path, FileMode mode) {
  FileHandle handle(CreateFileW(FileSystemName(path).c_str(), Access(mode),
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                Creation(mode), FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle.valid()) {
    const DWORD error = GetLastError();
    return Refused(error, mode == FileMode::Read && MeansAbsent(error));
  }
  if (mode == FileMode::Append && GetFileType(handle.get()) == FILE_TYPE_DISK &&
      !SetFilePointerEx(handle.get(), LARGE_INTEGER{}, nullptr, FILE_END)) {
    return Refused(GetLastError(), false);
  }
  FileOpening opening;
  opening.file = std::make_unique<Win32OpenFile>(handle.Release());
  return opening;
}

}  // namespace wrenly::platform::win32
