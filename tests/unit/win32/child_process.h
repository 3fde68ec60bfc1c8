// A second Windows process for the tests: the probe program beside the tests (tests/wine).
#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/os/wide_text.h"
#include "platform/win32/os/win32_files.h"

namespace wrenly::test {

// The probe beside the test program.
inline std::wstring ProbeProgram() {
  return platform::win32::WideFromSjis(platform::win32::ExecutableFolder() + "wrenly_os_probe.exe");
}

// Runs `program` with `arguments` (code page 932) to its end, at most a minute; its exit code,
// or -1 when it could not start or did not end.
inline int RunProgram(const std::wstring& program, std::string_view arguments) {
  std::wstring commandLine = L"\"" + program + L"\" " + platform::win32::WideFromSjis(arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    return -1;
  }
  DWORD code = static_cast<DWORD>(-1);
  if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process.hProcess, &code);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

}  // namespace wrenly::test
