// INI files through GetPrivateProfileStringW and WritePrivateProfileStringW.
#include "platform/win32/os/win32_profiles.h"

#include <windows.h>

#include "common/text/sjis.h"
#include "platform/win32/os/replacement_file.h"
#include "platform/win32/os/wide_text.h"
#include "platform/win32/os/win32_files.h"

namespace wrenly::platform::win32 {

namespace {

bool KeepsEveryByte(unsigned codePage) {
  for (int value = 0; value < 256; ++value) {
    const char byte = static_cast<char>(value);
    wchar_t wide = 0;
    char back = 0;
    BOOL lost = FALSE;
    if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, &byte, 1, &wide, 1) != 1 ||
        WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &wide, 1, &back, 1, nullptr, &lost) !=
            1 ||
        lost || back != byte) {
      return false;
    }
  }
  return true;
}

bool HasLineBreak(std::string_view s) {
  return text::Visible(s).find_first_of("\r\n") != std::string_view::npos;
}

// The value, or `fallback` when the key is absent; the buffer grows until the value fits (the
// function gives size - 1 characters when it cut the value short).
std::wstring ReadOrDefault(const std::wstring& path, const std::wstring& section,
                           const std::wstring& key, const wchar_t* fallback) {
  std::wstring value(256, L'\0');
  while (true) {
    const DWORD size = static_cast<DWORD>(value.size());
    const DWORD length = GetPrivateProfileStringW(section.c_str(), key.c_str(), fallback,
                                                  value.data(), size, path.c_str());
    if (length + 1 < size) {
      value.resize(length);
      return value;
    }
    value.resize(value.size() * 2);
  }
}

// The file the profile functions use for `path`: a bare name is in the Windows folder.
std::wstring ProfileFile(std::string_view path) {
  const std::wstring name = WideFromSjis(path);
  const bool bare =
      name.find_first_of(L"\\/") == std::wstring::npos && !(name.size() >= 2 && name[1] == L':');
  if (!bare) return FileSystemName(path);
  std::wstring folder(MAX_PATH, L'\0');
  const UINT length = GetWindowsDirectoryW(folder.data(), MAX_PATH);
  folder.resize(length < MAX_PATH ? length : 0);
  return folder + L"\\" + name;
}

}  // namespace

unsigned ProfileCodePage() {
  static const unsigned page = [] {
    const unsigned ansi = GetACP();
    return ansi == kShiftJis || KeepsEveryByte(ansi) ? ansi : kShiftJis;
  }();
  return page;
}

// The function gives its default for an absent key, so two different defaults tell an absent
// key from one whose value is the first default.
std::optional<std::string> Win32Profiles::Read(std::string_view path, std::string_view section,
                                               std::string_view key) {
  const unsigned page = ProfileCodePage();
  const std::wstring file = WideFromSjis(path);
  const std::wstring sectionName = WideFromBytes(section, page);
  const std::wstring keyName = WideFromBytes(key, page);
  std::wstring value = ReadOrDefault(file, sectionName, keyName, L"");
  if (value.empty() && ReadOrDefault(file, sectionName, keyName, L"?") == L"?") {
    return std::nullopt;
  }
  return BytesFromWide(value, page);
}

WriteOutcome Win32Profiles::Write(std::string_view path, std::string_view section,
                                  std::string_view key, std::string_view value) {
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) {
    return {false, SystemErrorText(ERROR_INVALID_PARAMETER)};
  }
  // The profile function rewrites a file in place, which a crash or a power cut in the middle
  // would leave torn: it changes a copy instead, which then replaces the file in one step.
  ReplacementFile copy(ProfileFile(path));
  const FileContents old = ReadWholeFile(SjisFromWide(copy.target()));
  if (old.exists && !old.read) return {false, old.error};
  const unsigned page = ProfileCodePage();
  if (copy.valid() && copy.Write(old.bytes) && copy.Release() &&
      WritePrivateProfileStringW(WideFromBytes(section, page).c_str(),
                                 WideFromBytes(key, page).c_str(),
                                 WideFromBytes(value, page).c_str(), copy.temporary().c_str()) &&
      copy.Commit(true)) {
    return {};
  }
  return {false, SystemErrorText(GetLastError())};
}

}  // namespace wrenly::platform::win32
