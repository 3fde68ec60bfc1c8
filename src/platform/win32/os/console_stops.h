// The console's control events turned into the process's request to stop, which the player
// honours, with the exit codes of the matching POSIX signals.
#pragma once

#include "platform/system.h"

namespace wrenly::platform::win32 {

// The process's one request to stop: the console's handlers are process-wide, and so is what
// they record.
StopRequest& ConsoleStopRequest();

// A manual-reset event (a HANDLE) that is set with the request, for the waits that block in the
// system rather than look at the request now and then.
void* ConsoleStopEvent();

// Reads that wait in the system (a pipe, a console) cannot wait on the event. While a guard
// lives, a request to stop cancels the synchronous read its thread is waiting in, which then
// fails with ERROR_OPERATION_ABORTED. Only waiting reads take one: a read of a disk file after
// the request, as the orderly end may make, must go on. One guard at a time: the player reads on
// its main thread.
class StopCancelsRead {
 public:
  StopCancelsRead();
  ~StopCancelsRead();
  StopCancelsRead(const StopCancelsRead&) = delete;
  StopCancelsRead& operator=(const StopCancelsRead&) = delete;

  // A read not to begin, as the stop has come already.
  static bool Requested();
};

// The exit code a control event asks for: Ctrl+C and Ctrl+Break 130 (SIGINT), the console
// closed 129 (SIGHUP), logoff and shutdown 143 (SIGTERM); 0 for an event that is not a request
// to stop.
int ExitCodeOfConsoleEvent(unsigned long event);

// Installs the handler (SetConsoleCtrlHandler). It records the request in ConsoleStopRequest();
// the driver and the long waits see it through Session::StopRequested and end through the one
// shutdown path. After Ctrl+C or Ctrl+Break the process goes on to that end by itself; a second
// one while a request is pending takes the system's default action, so a player that cannot stop
// can still be ended. For a closed console, a logoff or a shutdown the system ends the process
// as soon as the handler returns, so the handler keeps it alive until the main thread has ended
// in order (the process's end ends the handler's thread), within the system's own time limit.
// Ctrl+C stays ignored in a process started with it ignored. Call once, at program start.
void CatchConsoleStops();

}  // namespace wrenly::platform::win32
