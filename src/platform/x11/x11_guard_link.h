// The link to the input guard, the program beside the player that puts the user's input back in
// order should the player die without doing it itself (a crash, SIGKILL): it switches blocked
// devices on and releases the keys and buttons the player held.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::x11 {

inline constexpr const char* kInputGuardName = "wrenly-input-guard";

class GuardLink {
 public:
  // `path`: the guard program as the kernel names it.
  explicit GuardLink(std::string path);
  // The guard sees the end of its input and leaves, doing what the last lines ask.
  ~GuardLink();
  GuardLink(const GuardLink&) = delete;
  GuardLink& operator=(const GuardLink&) = delete;

  // Sends lines of the guard's language (guard/input_guard.cpp), starting the guard at the first
  // one. Without a guard (the program is missing) the player says so once and goes on.
  void Tell(std::string_view lines);

 private:
  bool Start();

  std::string path_;
  int guard_ = -1;  // our end of the guard's input; -1 before it runs
  bool failed_ = false;
};

}  // namespace wrenly::x11
