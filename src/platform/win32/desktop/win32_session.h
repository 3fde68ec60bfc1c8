// The Windows desktop's session between macro lines: the thread's window messages and requests
// to stop.
#pragma once

#include <cstdint>

#include "platform/session.h"
#include "platform/system.h"

namespace wrenly::platform::win32 {

class Win32Session final : public Session {
 public:
  explicit Win32Session(const StopRequest& request) : request_(request) {}

  // Dispatches the messages waiting for this thread, looking at most once per tick of the
  // system's clock.
  void ProcessMessages() override;
  // The only event of the Windows desktop so far is a request to stop.
  Event PollEvent() override {
    if (const int exitCode = StopRequested()) return {EventKind::Stop, exitCode};
    return {};
  }
  // The operating-system layer's request: a closed console, Ctrl+C, Ctrl+Break.
  int StopRequested() override { return request_.ExitCode(); }

 private:
  const StopRequest& request_;
  std::uint32_t lastLook_ = 0;
  bool looked_ = false;
};

}  // namespace wrenly::platform::win32
