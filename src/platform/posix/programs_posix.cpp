// Starting programs with posix_spawn in the player's environment and current folder.
#include "platform/posix/programs_posix.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/text/command_line.h"
#include "common/text/encoding.h"
#include "platform/posix/child_reaper.h"

extern char** environ;

namespace wrenly::platform::posix {

namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

// The file a program name stands for; empty when there is none. An empty entry of PATH is the
// current folder, as the shells take it.
std::string FindProgram(const std::string& name) {
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : std::string();
  const char* path = std::getenv("PATH");
  const std::string folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  for (std::size_t start = 0; start <= folders.size();) {
    std::size_t stop = folders.find(':', start);
    if (stop == std::string::npos) stop = folders.size();
    const std::string folder = folders.substr(start, stop - start);
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    start = stop + 1;
  }
  return {};
}

class SpawnedProgram : public StartedProgram {
 public:
  explicit SpawnedProgram(pid_t pid) : pid_(pid) {}
  // One that is still running when the player stops waiting (a stop request) is reaped later.
  ~SpawnedProgram() override {
    if (!ended_) ReapWhenEnded(pid_);
  }
  bool Running() override {
    if (!ended_) ended_ = waitpid(pid_, nullptr, WNOHANG) != 0;
    return !ended_;
  }

 private:
  pid_t pid_;
  bool ended_ = false;
};

// Nothing of the player's own beyond the standard streams lives on in the program: not the
// trace file, not the X connection.
ProgramStart Spawn(const std::string& file, const std::vector<std::string>& words, bool waitFor) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, file.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ProgramStart start;
  start.started = error == 0;
  if (!start.started) return start;
  if (waitFor) {
    start.program = std::make_unique<SpawnedProgram>(pid);
  } else {
    ReapWhenEnded(pid);
  }
  return start;
}

bool LooksLikeUrl(const std::string& document) {
  const std::size_t colon = document.find(':');
  return colon != std::string::npos && colon > 1 &&
         document.find_first_of("/ ") > colon;  // scheme:... such as https://, mailto:, file:
}

}  // namespace

ProgramStart PosixPrograms::Start(std::string_view commandLine, bool waitFor) {
  std::vector<std::string> words = text::SplitCommandLine(commandLine);
  for (std::string& word : words) word = text::Cp932ToUtf8(word);
  const std::string file = words.empty() ? std::string() : FindProgram(words.front());
  if (file.empty()) return {};
  return Spawn(file, words, waitFor);
}

ProgramStart PosixPrograms::Open(std::string_view document, bool waitFor) {
  const std::string name = text::Cp932ToUtf8(document);
  struct stat status {};
  if (name.empty() || (stat(name.c_str(), &status) != 0 && !LooksLikeUrl(name))) return {};
  const std::string opener = FindProgram("xdg-open");
  if (opener.empty()) return {};
  return Spawn(opener, {"xdg-open", name}, waitFor);
}

}  // namespace wrenly::platform::posix
