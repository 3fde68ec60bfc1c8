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
#include "platform/posix/program_folder.h"
#include "platform/posix/stop_signals.h"
#include "platform/posix/system_path.h"

namespace wrenly::platform::posix {

FileContents PosixSystem::ReadFile(std::string_view path) {
  return ReadWholeFile(SystemPath(path));
}

WriteOutcome PosixSystem::WriteFile(std::string_view path, std::string_view bytes) {
  return ReplaceFileAtomically(SystemPath(path), bytes);
}

Staging PosixSystem::StageFile(std::string_view path, std::string_view bytes) {
  return StageWholeFile(SystemPath(path), bytes);
}

// Without /proc the current folder stands in, so that the player's files are still looked up.
std::string PosixSystem::ExecutableFolder() { return NameFromSystem(ExecutableFolderOnDisk()); }

std::string PosixSystem::ProgramFolder() {
  if (programFolder_.empty()) {
    programFolder_ = NameFromSystem(ProgramFolderOnDisk(ExecutableFolderOnDisk()));
  }
  return programFolder_;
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
