// The operating system's services, apart from any desktop: files, INI profiles, the instance lock,
// requests to stop, local time, the date locale and the terminal. Each system has one
// implementation (posix/ on Linux); the program makes it first and hands it to the desktop it
// runs on, so that every desktop, the simulated one included, shares it.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/date_locale.h"
#include "platform/date_time.h"
#include "platform/files.h"
#include "platform/programs.h"

namespace wrenly::platform {

// Done, or refused with the system's reason in code page 932.
struct WriteOutcome {
  bool written = true;
  std::string error;
};

// INI files with the profile functions' rules: sections and keys match without regard to letter
// case, the first match wins, values are trimmed and lose one pair of enclosing quotes. A name
// without a folder means the system's place for such files: the current folder on POSIX, the
// Windows folder on Windows; reading and writing look at the same file.
class Profiles {
 public:
  virtual ~Profiles() = default;
  // nullopt when the file, the section or the key is absent.
  virtual std::optional<std::string> Read(std::string_view path, std::string_view section,
                                          std::string_view key) = 0;
  // Creates the file, section or key as needed. The file is never left half written.
  virtual WriteOutcome Write(std::string_view path, std::string_view section, std::string_view key,
                             std::string_view value) = 0;
};

// A system-wide named lock that the kernel releases when its holder dies.
class InstanceLock {
 public:
  virtual ~InstanceLock() = default;
};

// A request from outside to end the program (a termination signal, a closed console), as the
// exit code it asks for; 0 while none has come. The system's handler writes it at any moment;
// the driver reads it before every macro line, so a reading is one load.
class StopRequest {
 public:
  int ExitCode() const { return exitCode_.load(std::memory_order_relaxed); }
  // The first request decides the exit code and wakes whoever waits; later ones change nothing.
  // Safe in a signal handler.
  void Request(int exitCode) {
    int none = 0;
    if (!exitCode_.compare_exchange_strong(none, exitCode, std::memory_order_relaxed)) return;
    if (const Wake wake = wake_.load(std::memory_order_acquire)) {
      wake(wakeContext_.load(std::memory_order_relaxed));
    }
  }

  // Whom the request tells at once, so that a loop that sleeps until something happens need not
  // look at the request now and then (where the system gives no descriptor, below). `wake` runs
  // where the request is made, in a signal handler or on a thread of the system's: it may only
  // do what is safe there (post a message). One at a time; nullptr tells nobody. A request made
  // before is not told: look at ExitCode after setting it.
  using Wake = void (*)(void* context);
  void SetWake(Wake wake, void* context) const {
    wake_.store(nullptr, std::memory_order_release);
    wakeContext_.store(context, std::memory_order_relaxed);
    wake_.store(wake, std::memory_order_release);
  }
  // A descriptor that becomes readable once a request has come, for a wait that blocks on
  // descriptors instead of sleeping in slices (resident mode's idle wait): a flag alone wakes no
  // such wait. -1 where the system gives none. Set once, by the system, before any wait.
  int WakeDescriptor() const { return wakeDescriptor_; }
  void SetWakeDescriptor(int descriptor) { wakeDescriptor_ = descriptor; }

 private:
  static_assert(std::atomic<int>::is_always_lock_free, "written from a signal handler");
  static_assert(std::atomic<Wake>::is_always_lock_free, "read from a signal handler");
  std::atomic<int> exitCode_{0};
  // Who waits is no part of the request: a const request can be waited for.
  mutable std::atomic<Wake> wake_{nullptr};
  mutable std::atomic<void*> wakeContext_{nullptr};
  int wakeDescriptor_ = -1;
};

struct FileContents {
  bool exists = false;  // false: no file of that name
  bool read = false;    // false with exists: the system refused it; `error` says why
  std::string bytes;
  std::string error;  // code page 932
};

// A whole new file, written and forced to the disk beside the file it is to replace, that takes
// that file's place only when put there: a save that must do something between the two (turn
// backups over) has the new contents safe before it touches anything. Dropped unplaced, it is
// removed and the old file is untouched.
class StagedFile {
 public:
  virtual ~StagedFile() = default;
  // Renames the new file over the old one in one step, and makes the rename itself durable.
  virtual WriteOutcome PutInPlace() = 0;
};

struct Staging {
  std::unique_ptr<StagedFile> file;  // nullptr when the new file could not be written
  std::string error;                 // the system's reason then, in code page 932
};

// Names, paths and values pass in code page 932.
class System {
 public:
  virtual ~System() = default;
  virtual Profiles& profiles() = 0;
  virtual Files& files() = 0;
  // Programs and documents started for real; a desktop that only simulates a session has its own.
  virtual Programs& programs() = 0;
  // The whole of a file.
  virtual FileContents ReadFile(std::string_view path) = 0;
  // Creates or replaces a whole file, so that the old contents or the new survive a crash of the
  // program or of the system, never a mixture: the new file is written beside the old one,
  // forced to the disk, renamed over it, and the folder forced to the disk after.
  virtual WriteOutcome WriteFile(std::string_view path, std::string_view bytes) = 0;
  // The first half of WriteFile: the new file written and on the disk, put in place later.
  virtual Staging StageFile(std::string_view path, std::string_view bytes) = 0;
  // The folder of the running program, ending in the path separator.
  virtual std::string ExecutableFolder() = 0;
  // The folder of the programs' own files (options, menu, hotkeys, the recorded macro), ending in
  // the path separator: the program's folder, or a per-user folder for an installed copy.
  virtual std::string ProgramFolder() = 0;
  // The process's current folder.
  virtual std::string CurrentFolder() = 0;
  // The whole value of an environment variable; nullopt when there is no such variable.
  virtual std::optional<std::string> EnvironmentVariable(std::string_view name) = 0;
  virtual bool FileExists(std::string_view path) = 0;
  // The names and formats of dates in the user's locale.
  virtual DateLocale UserDateLocale() = 0;
  // From now on the ways the system asks a program to end (signals, a closed console) become a
  // request to stop in stopRequest(). Called once, at program start.
  virtual void CatchStopRequests() = 0;
  // The one request to stop of the process; the sessions of the desktops pass it on.
  virtual const StopRequest& stopRequest() = 0;
  virtual LocalDateTime LocalNow() = 0;
  // Can a person answer at the terminal (standard input and standard error both terminals)?
  virtual bool TerminalAttended() = 0;
  // Standard input for the questions asked at the terminal: a read that waits for a line ends
  // once a stop is requested, also one requested just before the read began.
  virtual std::unique_ptr<OpenFile> StandardInput() = 0;
  // Do file names match without regard to letter case here?
  virtual bool PathsIgnoreCase() = 0;
  // Is the named lock held by a living process?
  virtual bool LockHeld(std::string_view name) = 0;
  // Takes the named lock for the life of the returned object; nullptr when another holds it.
  virtual std::unique_ptr<InstanceLock> TakeLock(std::string_view name) = 0;
};

}  // namespace wrenly::platform
