// Files and folders on Windows: each service is one W function.
#include "platform/win32/os/files_win32.h"

#include <windows.h>

#include "platform/win32/os/file_handle.h"
#include "platform/win32/os/replacement_file.h"
#include "platform/win32/os/win32_files.h"
#include "platform/win32/os/win32_open_file.h"

namespace wrenly::platform::win32 {

namespace {

// The file's volume and index, which every name of one file shares; nullopt when it cannot be
// opened (a missing destination).
std::optional<std::pair<DWORD, ULONGLONG>> FileIdentity(std::string_view path) {
  const FileHandle file(CreateFileW(FileSystemName(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION information{};
  if (!file.valid() || !GetFileInformationByHandle(file.get(), &information)) return std::nullopt;
  return std::pair{information.dwVolumeSerialNumber,
                   ULONGLONG{information.nFileIndexHigh} << 32 | information.nFileIndexLow};
}

}  // namespace

FileOpening Win32Files::Open(std::string_view path, FileMode mode) {
  return OpenWin32File(path, mode);
}

std::optional<DirectoryEntry> Win32Files::FindFirst(std::string_view pattern) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(FileSystemName(pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  FindClose(search);
  return DirectoryEntry{(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                        std::uint64_t{found.nFileSizeHigh} << 32 | found.nFileSizeLow};
}

bool Win32Files::FolderExists(std::string_view path) {
  const DWORD attributes = GetFileAttributesW(FileSystemName(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The copy is made beside the destination and moved over it, so a failure (a full disk) leaves
// no partial file.
CopyOutcome Win32Files::Copy(std::string_view from, std::string_view to, bool overwrite) {
  if (overwrite && !FolderExists(from)) {
    const auto source = FileIdentity(from);
    if (source && source == FileIdentity(to)) return CopyOutcome::OntoItself;
  }
  const std::wstring target = FileSystemName(to);
  if (!overwrite && GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
    return CopyOutcome::Refused;
  }
  ReplacementFile copy(target);
  return copy.valid() && copy.Release() &&
                 CopyFileW(FileSystemName(from).c_str(), copy.temporary().c_str(), FALSE) &&
                 copy.Commit(overwrite)
             ? CopyOutcome::Copied
             : CopyOutcome::Refused;
}

// A hard link needs its name free; a file system without links (FAT) gets a copy. The move does
// nothing when both names already reach one file (a link left by a writer that was ended), so
// the temporary name is removed after it either way.
bool Win32Files::LinkOver(std::string_view from, std::string_view to) {
  const std::wstring source = FileSystemName(from);
  ReplacementFile link(FileSystemName(to));
  if (!link.valid() || !link.Release()) return false;
  const wchar_t* temporary = link.temporary().c_str();
  const bool filled =
      (DeleteFileW(temporary) && CreateHardLinkW(temporary, source.c_str(), nullptr)) ||
      CopyFileW(source.c_str(), temporary, FALSE);
  if (!filled || !link.Commit(true)) return false;
  DeleteFileW(temporary);
  return true;
}

bool Win32Files::Move(std::string_view from, std::string_view to) {
  return MoveFileExW(FileSystemName(from).c_str(), FileSystemName(to).c_str(),
                     MOVEFILE_COPY_ALLOWED) != FALSE;
}

bool Win32Files::Delete(std::string_view path) {
  return DeleteFileW(FileSystemName(path).c_str()) != FALSE;
}

bool Win32Files::CreateFolder(std::string_view path) {
  return CreateDirectoryW(FileSystemName(path).c_str(), nullptr) != FALSE;
}

bool Win32Files::RemoveFolder(std::string_view path) {
  return RemoveDirectoryW(FileSystemName(path).c_str()) != FALSE;
}

}  // namespace wrenly::platform::win32
