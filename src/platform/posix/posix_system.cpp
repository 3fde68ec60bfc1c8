// The system services on POSIX, each delegated to the file of its concern.
#include "platform/posix/posix_system.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "platform/native_system.h"
#include "platform/posix/date_locale_posix.h"
#include "platform/posix/instance_lock_posix.h"
#include "platform/posix/local_time.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/posix_open_file.h"
#include "platform/posix/stop_signals.h"
#include "platform/posix/system_path.h"

namespace wrenly::platform::posix {

namespace {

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

FileContents PosixSystem::ReadFile(std::string_view path) {
  return ReadWholeFile(SystemPath(path));
}

// Captures are large and often written: forcing each to the disk would cost more than writing it.
WriteOutcome PosixSystem::WriteFile(std::string_view path, std::string_view bytes) {
  return ReplaceFileAtomically(SystemPath(path), bytes, false);
}

// Without /proc the current folder stands in, so that the player's files are still looked up.
std::string PosixSystem::ProgramFolder() {
  const std::string executable = ExecutablePath();
  const std::size_t slash = executable.rfind('/');
  if (slash == std::string::npos) return "./";
  return NameFromSystem(executable.substr(0, slash + 1));
}

// A folder removed while the player stands in it has no name: the empty text.
std::string PosixSystem::CurrentFolder() {
  std::string buffer(256, '\0');
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return NameFromSystem(buffer);
}

std::optional<std::string> PosixSystem::EnvironmentVariable(std::string_view name) {
  const char* value = std::getenv(text::Cp932NameToUtf8(text::Visible(name)).c_str());
  if (value == nullptr) return std::nullopt;
  return NameFromSystem(value);
}

bool PosixSystem::FileExists(std::string_view path) { return IsRegularFile(SystemPath(path)); }

DateLocale PosixSystem::UserDateLocale() { return ReadDateLocaleFromEnvironment(); }

void PosixSystem::CatchStopRequests() { CatchStopSignals(); }

const StopRequest& PosixSystem::stopRequest() { return SignalStopRequest(); }

LocalDateTime PosixSystem::LocalNow() { return posix::LocalNow(); }

bool PosixSystem::TerminalAttended() {
  return isatty(STDIN_FILENO) == 1 && isatty(STDERR_FILENO) == 1;
}

std::unique_ptr<OpenFile> PosixSystem::StandardInput() { return OpenStandardInput(); }

bool PosixSystem::LockHeld(std::string_view name) { return LockFileHeld(name); }

std::unique_ptr<InstanceLock> PosixSystem::TakeLock(std::string_view name) {
  return TakeLockFile(name);
}

}  // namespace wrenly::platform::posix

namespace wrenly::platform {

std::unique_ptr<System> MakeNativeSystem() { return std::make_unique<posix::PosixSystem>(); }

// The arguments as the user typed them in UTF-8; one that is not text of code page 932 keeps its
// bytes, as a name on disk does.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(posix::NameFromSystem(argv[i]));
  return arguments;
}

}  // namespace wrenly::platform
