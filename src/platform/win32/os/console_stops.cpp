// The console control handler: one request, recorded on the system's handler thread, read by
// the main loop.
#include "platform/win32/os/console_stops.h"

#include <windows.h>

namespace wrenly::platform::win32 {

namespace {

StopRequest consoleStopRequest;

// The thread of the guarded read, a handle of its own; null when none.
SRWLOCK readLock = SRWLOCK_INIT;
HANDLE readingThread = nullptr;

// The reader may be past its look at the request but not yet in the system's wait, where nothing
// can cancel it: the handler tries again until the read is cancelled or the guard has gone. A
// reader that never gets to its read (an endless pipe's bytes) is given up after two seconds.
void CancelWaitingRead() {
  for (int attempt = 0; attempt < 200; ++attempt) {
    AcquireSRWLockExclusive(&readLock);
    const bool done = readingThread == nullptr || CancelSynchronousIo(readingThread);
    ReleaseSRWLockExclusive(&readLock);
    if (done) return;
    Sleep(10);
  }
}

void Request(int exitCode) {
  consoleStopRequest.Request(exitCode);
  SetEvent(ConsoleStopEvent());
  CancelWaitingRead();
}

BOOL WINAPI RecordConsoleEvent(DWORD event) {
  const int exitCode = ExitCodeOfConsoleEvent(event);
  if (exitCode == 0) return FALSE;
  const bool interrupt = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;
  if (interrupt) {
    if (consoleStopRequest.ExitCode() != 0) return FALSE;
    Request(exitCode);
    return TRUE;
  }
  Request(exitCode);
  // The system ends the process once this returns: the main thread's orderly end comes first,
  // and the process's end then ends this thread too. The system's own time limit bounds it.
  Sleep(INFINITE);
  return TRUE;
}

}  // namespace

StopRequest& ConsoleStopRequest() { return consoleStopRequest; }

// Made at its first use, before the handler can run, and kept for the life of the process.
void* ConsoleStopEvent() {
  static const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  return event;
}

StopCancelsRead::StopCancelsRead() {
  HANDLE thread = nullptr;
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &thread, 0, FALSE,
                  DUPLICATE_SAME_ACCESS);
  AcquireSRWLockExclusive(&readLock);
  readingThread = thread;
  ReleaseSRWLockExclusive(&readLock);
}

StopCancelsRead::~StopCancelsRead() {
  AcquireSRWLockExclusive(&readLock);
  const HANDLE thread = readingThread;
  readingThread = nullptr;
  ReleaseSRWLockExclusive(&readLock);
  if (thread != nullptr) CloseHandle(thread);
}

bool StopCancelsRead::Requested() { return consoleStopRequest.ExitCode() != 0; }

int ExitCodeOfConsoleEvent(unsigned long event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      return 130;
    case CTRL_CLOSE_EVENT:
      return 129;
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      return 143;
    default:
      return 0;
  }
}

void CatchConsoleStops() {
  ConsoleStopEvent();
  SetConsoleCtrlHandler(RecordConsoleEvent, TRUE);
}

}  // namespace wrenly::platform::win32
