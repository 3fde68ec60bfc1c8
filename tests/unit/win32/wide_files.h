// Files and folders with Shift-JIS names made for the tests through the system's wide names
// (the C++ library would take a narrow name in the system's code page).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/win32/os/wide_text.h"

namespace wrenly::test {

inline bool MakeFolder(const std::string& sjisPath) {
  return CreateDirectoryW(platform::win32::WideFromSjis(sjisPath).c_str(), nullptr) != FALSE;
}

inline bool WriteFile(const std::string& sjisPath, std::string_view bytes) {
  const HANDLE file = CreateFileW(platform::win32::WideFromSjis(sjisPath).c_str(), GENERIC_WRITE, 0,
                                  nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                              nullptr) != FALSE &&
                  written == bytes.size();
  CloseHandle(file);
  return ok;
}

inline bool Exists(const std::string& sjisPath) {
  return GetFileAttributesW(platform::win32::WideFromSjis(sjisPath).c_str()) !=
         INVALID_FILE_ATTRIBUTES;
}

}  // namespace wrenly::test
