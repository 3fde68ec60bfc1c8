// Whole files and the program's folder through CreateFileW, ReadFile and GetModuleFileNameW.
#include "platform/win32/os/win32_files.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/win32/os/console_stops.h"
#include "platform/win32/os/file_handle.h"
#include "platform/win32/os/replacement_file.h"
#include "platform/win32/os/wide_text.h"

namespace wrenly::platform::win32 {

namespace {

FileContents Refused(DWORD error) {
  FileContents contents;
  contents.exists = true;
  contents.error = SystemErrorText(error);
  return contents;
}

constexpr std::size_t kMaxStreamBytes = std::size_t{64} << 20;

// Reads to the end; 0, or the error of the failure. A pipe whose writer has gone has ended. A
// stream's read waits for its writer, until a stop is requested.
DWORD ReadAll(HANDLE file, DWORD type, std::string& bytes, std::size_t limit) {
  std::optional<StopCancelsRead> cancellable;
  if (type != FILE_TYPE_DISK) cancellable.emplace();
  char buffer[65536];
  while (true) {
    if (cancellable && StopCancelsRead::Requested()) return ERROR_OPERATION_ABORTED;
    DWORD count = 0;
    if (!::ReadFile(file, buffer, sizeof buffer, &count, nullptr)) {
      const DWORD error = GetLastError();
      return error == ERROR_BROKEN_PIPE ? 0 : error;
    }
    if (count == 0) return 0;
    if (count > limit - bytes.size()) return ERROR_FILE_TOO_LARGE;
    bytes.append(buffer, count);
  }
}

class Win32StagedFile : public StagedFile {
 public:
  explicit Win32StagedFile(std::unique_ptr<ReplacementFile> file) : file_(std::move(file)) {}
  WriteOutcome PutInPlace() override {
    if (file_->Commit(true)) return {};
    return {false, SystemErrorText(GetLastError())};
  }

 private:
  std::unique_ptr<ReplacementFile> file_;
};

}  // namespace

Staging StageWholeFile(std::string_view path, std::string_view bytes) {
  auto file = std::make_unique<ReplacementFile>(FileSystemName(path));
  if (!file->valid() || !file->Write(bytes) || !file->Flush()) {
    return {nullptr, SystemErrorText(GetLastError())};
  }
  return {std::make_unique<Win32StagedFile>(std::move(file)), {}};
}

WriteOutcome ReplaceWholeFile(std::string_view path, std::string_view bytes) {
  Staging staging = StageWholeFile(path, bytes);
  if (!staging.file) return {false, staging.error};
  return staging.file->PutInPlace();
}

// The answers that mean no file of that name can be found, as opposed to one that is refused.
bool MeansAbsent(unsigned long error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
         error == ERROR_INVALID_NAME || error == ERROR_INVALID_DRIVE ||
         error == ERROR_BAD_NETPATH || error == ERROR_BAD_NET_NAME;
}

// A name from MAX_PATH - 12 characters on (the limit of a folder's name) reaches the file system
// only in the "\\?\" form, which takes a full path: GetFullPathNameW makes one, resolving "."
// and ".." and turning "/" into "\".
std::wstring FileSystemName(std::string_view path) {
  std::wstring name = WideFromSjis(path);
  if (name.size() < MAX_PATH - 12 || name.starts_with(L"\\\\?\\")) return name;
  std::wstring full(GetFullPathNameW(name.c_str(), 0, nullptr, nullptr), L'\0');
  const DWORD length =
      GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length == 0 || length >= full.size()) return name;
  full.resize(length);
  if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

std::string SystemErrorText(unsigned long error) {
  wchar_t* message = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::wstring text(message != nullptr ? message : L"", length);
  LocalFree(message);
  // The system's texts end in a line break, which a message box line must not.
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) {
    text.pop_back();
  }
  if (text.empty()) return "error " + std::to_string(error);
  return SjisFromWide(text);
}

FileContents ReadWholeFile(std::string_view path) {
  // Others may go on reading, writing, renaming or deleting the file while it is read.
  const FileHandle file(CreateFileW(FileSystemName(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) {
    const DWORD error = GetLastError();
    return MeansAbsent(error) ? FileContents{} : Refused(error);
  }
  const DWORD type = GetFileType(file.get());
  if (type != FILE_TYPE_DISK && type != FILE_TYPE_PIPE && type != FILE_TYPE_CHAR) {
    return Refused(ERROR_INVALID_FUNCTION);
  }
  FileContents contents;
  contents.exists = true;
  std::size_t limit = kMaxStreamBytes;
  if (type == FILE_TYPE_DISK) {
    limit = contents.bytes.max_size();
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file.get(), &size))
      contents.bytes.reserve(static_cast<std::size_t>(size.QuadPart));
  }
  if (const DWORD error = ReadAll(file.get(), type, contents.bytes, limit)) return Refused(error);
  contents.read = true;
  return contents;
}

bool IsRegularFile(std::string_view path) {
  const DWORD attributes = GetFileAttributesW(FileSystemName(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The buffer grows until the whole name fits: a program may live deeper than MAX_PATH.
std::string ExecutableFolder() {
  std::wstring name(MAX_PATH, L'\0');
  while (true) {
    const DWORD size = static_cast<DWORD>(name.size());
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), size);
    if (length == 0) return ".\\";
    if (length < size) {
      name.resize(length);
      break;
    }
    name.resize(name.size() * 2);
  }
  const std::size_t separator = name.rfind(L'\\');
  if (separator == std::wstring::npos) return ".\\";
  return SjisFromWide(std::wstring_view(name).substr(0, separator + 1));
}

}  // namespace wrenly::platform::win32
