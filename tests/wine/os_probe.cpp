// A second Windows process for the tests of the OS layer: what it sees of the instance lock, and
// where it finds its own folder.
//   wrenly_os_probe lock-held NAME     exit code 1 when the lock is held, 0 when not
//   wrenly_os_probe take-lock NAME     takes the lock and ends holding it: 0 when it was taken
//   wrenly_os_probe hold-lock NAME     takes the lock, says "held" on standard output and keeps
//                                      it until its standard input ends: 0 when it was taken
//   wrenly_os_probe program-folder OUT writes the program folder's bytes to the file OUT
//   wrenly_os_probe write-ini PATH     writes the value "counter" of section "Settings" of the
//                                      INI file PATH over and over, 1, 2, 3..., and sets the
//                                      event WritingEventName(PATH) after the first write
//   wrenly_os_probe serve-pipe NAME    makes the named pipe \\.\pipe\NAME, says "serving" on
//                                      standard output and, once a reader has come, writes
//                                      nothing to it until its standard input ends
//   wrenly_os_probe read-input NAME    makes the named pipe \\.\pipe\NAME (served by
//                                      serve-pipe) its standard input, says "reading" on
//                                      standard error and reads it as the terminal's questions
//                                      read standard input, to its end or a stop: the stop's
//                                      exit code, or 0 at the end
#include <windows.h>

#include <fstream>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "platform/native_system.h"
#include "writing_event.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args = wrenly::platform::ProgramArguments(argc, argv);
  if (args.size() != 2) return 2;
  const auto system = wrenly::platform::MakeNativeSystem();
  if (args[0] == "lock-held") return system->LockHeld(args[1]) ? 1 : 0;
  if (args[0] == "take-lock") {
    // Never released by the program: only the process's end frees it.
    return system->TakeLock(args[1]).release() != nullptr ? 0 : 1;
  }
  if (args[0] == "hold-lock") {
    const auto lock = system->TakeLock(args[1]);
    if (!lock) return 1;
    std::cout << "held" << std::endl;
    std::cin.ignore(std::numeric_limits<std::streamsize>::max());
    return 0;
  }
  if (args[0] == "serve-pipe") {
    const std::string name = "\\\\.\\pipe\\" + args[1];
    const HANDLE pipe = CreateNamedPipeA(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1,
                                         4096, 4096, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) return 1;
    std::cout << "serving" << std::endl;
    ConnectNamedPipe(pipe, nullptr);
    std::cin.ignore(std::numeric_limits<std::streamsize>::max());
    CloseHandle(pipe);
    return 0;
  }
  if (args[0] == "write-ini") {
    const HANDLE writing =
        OpenEventW(EVENT_MODIFY_STATE, FALSE, wrenly::test::WritingEventName(args[1]).c_str());
    for (long counter = 1;; ++counter) {
      if (!system->profiles()
               .Write(args[1], "Settings", "counter", std::to_string(counter))
               .written)
        return 1;
      if (counter == 1 && writing != nullptr) SetEvent(writing);
    }
  }
  if (args[0] == "read-input") {
    // Wine cancels no wait in the read of a Unix pipe; a pipe of its own it does.
    const std::string name = "\\\\.\\pipe\\" + args[1];
    const HANDLE pipe =
        CreateFileA(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE || !SetStdHandle(STD_INPUT_HANDLE, pipe)) return 3;
    system->CatchStopRequests();
    const auto input = system->StandardInput();
    std::cerr << "reading" << std::endl;
    char bytes[256];
    while (input->Read(bytes, sizeof bytes).value_or(0) > 0) {
    }
    return system->stopRequest().ExitCode();
  }
  if (args[0] == "program-folder") {
    std::ofstream(args[1], std::ios::binary) << system->ProgramFolder();
    return 0;
  }
  return 2;
}
