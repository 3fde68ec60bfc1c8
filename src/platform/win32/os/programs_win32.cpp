// Starting programs and opening documents through the system, and the process handle kept only
// while the player waits.
#include "platform/win32/os/programs_win32.h"

#include <windows.h>
// after windows.h, whose types it uses
#include <shellapi.h>

#include <memory>
#include <string>

#include "platform/win32/os/wide_text.h"

namespace wrenly::platform::win32 {

namespace {

class ProcessHandle final : public StartedProgram {
 public:
  explicit ProcessHandle(HANDLE process) : process_(process) {}
  ~ProcessHandle() override { CloseHandle(process_); }
  ProcessHandle(const ProcessHandle&) = delete;
  ProcessHandle& operator=(const ProcessHandle&) = delete;
  bool Running() override { return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

 private:
  HANDLE process_;
};

// The handle is kept only to be waited for; a program that runs on its own keeps none of ours.
ProgramStart Started(HANDLE process, bool waitFor) {
  ProgramStart start;
  start.started = true;
  if (process == nullptr) return start;
  if (waitFor) {
    start.program = std::make_unique<ProcessHandle>(process);
  } else {
    CloseHandle(process);
  }
  return start;
}

}  // namespace

ProgramStart Win32Programs::Start(std::string_view commandLine, bool waitFor) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  PROCESS_INFORMATION process{};
  std::wstring line = WideFromSjis(commandLine);  // CreateProcessW may write into it
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_DEFAULT_ERROR_MODE,
                      nullptr, nullptr, &startup, &process)) {
    return {};
  }
  CloseHandle(process.hThread);
  return Started(process.hProcess, waitFor);
}

ProgramStart Win32Programs::Open(std::string_view document, bool waitFor) {
  const std::wstring file = WideFromSjis(document);
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // The player reports a failure itself; the system's own box would wait where no request to
  // stop can end it.
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  info.lpVerb = L"open";
  info.lpFile = file.c_str();
  info.lpParameters = L"";
  info.nShow = SW_SHOW;
  if (!ShellExecuteExW(&info)) return {};
  return Started(info.hProcess, waitFor);
}

}  // namespace wrenly::platform::win32
