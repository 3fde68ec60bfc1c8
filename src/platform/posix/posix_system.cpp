// The system services on POSIX, each delegated to the file of its concern.
#include "platform/posix/posix_system.h"

#include <unistd.h>

#include "common/text/sjis.h"
#include "platform/native_system.h"
#include "platform/posix/date_locale_posix.h"
#include "platform/posix/instance_lock_posix.h"
#include "platform/posix/local_time.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/stop_signals.h"

namespace wrenly::platform::posix {

namespace {

// Names are C strings to the kernel: a zero byte ends them.
std::string PathOf(std::string_view path) { return std::string(text::Visible(path)); }

std::string ExecutablePath() {
  std::string buffer(256, '\0');
  while (true) {
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < buffer.size()) {
      buffer.resize(static_cast<std::size_t>(length));
      return buffer;
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

FileContents PosixSystem::ReadFile(std::string_view path) { return ReadWholeFile(PathOf(path)); }

std::string PosixSystem::WriteFile(std::string_view path, std::string_view bytes) {
  int error = 0;
  if (ReplaceFileAtomically(PathOf(path), bytes, &error, false)) return {};
  return SystemErrorText(error);
}

// Without /proc the current folder stands in, so that the player's files are still looked up.
std::string PosixSystem::ProgramFolder() {
  const std::string executable = ExecutablePath();
  const std::size_t slash = executable.rfind('/');
  if (slash == std::string::npos) return "./";
  return executable.substr(0, slash + 1);
}

bool PosixSystem::FileExists(std::string_view path) { return IsRegularFile(PathOf(path)); }

DateLocale PosixSystem::UserDateLocale() { return ReadDateLocaleFromEnvironment(); }

void PosixSystem::CatchStopRequests() { CatchStopSignals(); }

const StopRequest& PosixSystem::stopRequest() { return SignalStopRequest(); }

LocalDateTime PosixSystem::LocalNow() { return posix::LocalNow(); }

bool PosixSystem::TerminalAttended() {
  return isatty(STDIN_FILENO) == 1 && isatty(STDERR_FILENO) == 1;
}

bool PosixSystem::LockHeld(std::string_view name) { return LockFileHeld(name); }

std::unique_ptr<InstanceLock> PosixSystem::TakeLock(std::string_view name) {
  return TakeLockFile(name);
}

}  // namespace wrenly::platform::posix

namespace wrenly::platform {

std::unique_ptr<System> MakeNativeSystem() { return std::make_unique<posix::PosixSystem>(); }

// Linux hands the program its arguments as the bytes they were given.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace wrenly::platform
