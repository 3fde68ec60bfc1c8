// New files beside the ones they replace: CreateFileW, FlushFileBuffers and MoveFileExW.
#include "platform/win32/os/replacement_file.h"

#include <algorithm>
#include <cwchar>
#include <string_view>
#include <utility>

namespace wrenly::platform::win32 {

namespace {

// The folder of a name, ending in its separator, and the name in it.
std::pair<std::wstring, std::wstring> SplitFolder(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"\\/");
  if (separator == std::wstring::npos) return {L"", path};
  return {path.substr(0, separator + 1), path.substr(separator + 1)};
}

// The writer's process id in a temporary name of the file, or 0 when `entry` is none.
DWORD WriterOf(std::wstring_view entry, std::wstring_view prefix) {
  if (entry.size() <= prefix.size() || _wcsnicmp(entry.data(), prefix.data(), prefix.size()) != 0) {
    return 0;
  }
  entry.remove_prefix(prefix.size());
  const std::size_t dash = entry.find(L'-');
  if (dash == 0 || dash > 10 || dash == std::wstring_view::npos || dash + 1 == entry.size() ||
      entry.find_first_not_of(L"0123456789-") != std::wstring_view::npos ||
      entry.find(L'-', dash + 1) != std::wstring_view::npos) {
    return 0;
  }
  return static_cast<DWORD>(std::wcstoul(std::wstring(entry.substr(0, dash)).c_str(), nullptr, 10));
}

bool HasEnded(DWORD process) {
  const HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
  if (handle == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
  DWORD code = 0;
  const bool ended = GetExitCodeProcess(handle, &code) && code != STILL_ACTIVE;
  CloseHandle(handle);
  return ended;
}

void RemoveStaleTemporaries(const std::wstring& target) {
  const auto [folder, name] = SplitFolder(target);
  const std::wstring prefix = name + L".tmp";
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW((target + L".tmp*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const DWORD writer = WriterOf(found.cFileName, prefix);
    if (writer != 0 && writer != GetCurrentProcessId() && HasEnded(writer)) {
      DeleteFileW((folder + found.cFileName).c_str());
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

// CREATE_NEW keeps it from ever being an existing file.
HANDLE CreateTemporaryBeside(const std::wstring& target, std::wstring& temporary) {
  RemoveStaleTemporaries(target);
  const std::wstring stem = target + L".tmp" + std::to_wstring(GetCurrentProcessId()) + L"-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = stem + std::to_wstring(attempt);
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// A file that another writer filled by its name is opened again to be flushed; a copy of a
// read-only file is read-only too, and is made writable for that moment.
bool FlushByName(const std::wstring& name) {
  const DWORD attributes = GetFileAttributesW(name.c_str());
  const bool readOnly =
      attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  if (readOnly) SetFileAttributesW(name.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
  FileHandle file(CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  const bool flushed = file.valid() && FlushFileBuffers(file.get()) && file.Close();
  const DWORD error = GetLastError();
  if (readOnly) SetFileAttributesW(name.c_str(), attributes);
  SetLastError(error);
  return flushed;
}

}  // namespace

ReplacementFile::ReplacementFile(std::wstring target)
    : target_(std::move(target)),
      file_(CreateTemporaryBeside(target_, temporary_)),
      pending_(file_.valid()) {}

ReplacementFile::~ReplacementFile() {
  if (!pending_) return;
  const DWORD error = GetLastError();
  file_.Close();
  SetFileAttributesW(temporary_.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileW(temporary_.c_str());
  SetLastError(error);  // the reason of the failure stays readable
}

bool ReplacementFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 30));
    DWORD written = 0;
    if (!WriteFile(file_.get(), bytes.data(), chunk, &written, nullptr)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool ReplacementFile::Flush() {
  if (!flushed_ && pending_) {
    flushed_ = file_.valid() ? FlushFileBuffers(file_.get()) != FALSE : FlushByName(temporary_);
  }
  return flushed_;
}

bool ReplacementFile::Commit(bool replace) {
  if (!pending_ || !Flush() || !file_.Close()) return false;
  const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
  if (!MoveFileExW(temporary_.c_str(), target_.c_str(), flags)) return false;
  pending_ = false;
  return true;
}

}  // namespace wrenly::platform::win32
