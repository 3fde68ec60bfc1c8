// The driver's state: the current line, the IF, CALL and FOR stacks, the automatic delay.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace wrenly::core {

constexpr std::size_t kMaxIfDepth = 64;
constexpr std::size_t kMaxCallDepth = 8;
constexpr std::size_t kMaxForDepth = 8;

// Where an IF block stands.
enum class IfState : unsigned char {
  NoBranchYet,  // no branch has run so far; a later ELSEIF or ELSE may
  Running,      // the lines of the current branch execute
  Skipping,     // a branch has run, or the enclosing block skips: no branch of this one runs
};

struct ForFrame {
  std::int32_t controlVariable = 0;  // position in the variable table
  std::int32_t stepValue = 1;
  std::int32_t limitValue = 1;
  std::string forLineText;
  std::string forLineUpper;  // the jump target that NEXT searches for
};

struct DriverState {
  int currentLine = 0;
  // Stacks are indexed from 1 as the language counts depths; slot 0 stays unused.
  std::size_t ifDepth = 0;
  std::array<IfState, kMaxIfDepth + 1> ifStates{};
  std::size_t callDepth = 0;
  std::array<int, kMaxCallDepth + 1> returnLines{};
  std::size_t forDepth = 0;
  std::array<ForFrame, kMaxForDepth + 1> forFrames{};
  std::string currentMacroFile;
  bool playerIdle = true;
  std::int32_t autoDelayMs = 0;
  bool autoDelaySkip = false;

  // Does the line at hand execute, or does it lie in a branch that is skipped?
  bool BranchRuns() const { return ifDepth == 0 || ifStates[ifDepth] == IfState::Running; }
};

}  // namespace wrenly::core
