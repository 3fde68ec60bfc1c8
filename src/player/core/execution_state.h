// The driver's state shared by every command: current line, the IF, CALL and FOR stacks, delays.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace wrenly::core {

constexpr int kMaxIfDepth = 64;
constexpr int kMaxCallDepth = 8;
constexpr int kMaxForDepth = 8;

struct ForFrame {
  std::int32_t controlVariable = 0;  // position in the variable table
  std::int32_t stepValue = 1;
  std::int32_t limitValue = 1;
  std::string forLineText;
  std::string forLineUpper;  // the jump target that NEXT searches for
};

struct ExecutionState {
  int currentLine = 0;
  // Stacks are indexed from 1 as the language counts depths; slot 0 stays unused.
  int ifDepth = 0;
  std::array<int, kMaxIfDepth + 1> ifStates{};  // 1 running, 0 no branch yet, -1 skipping
  int callDepth = 0;
  std::array<int, kMaxCallDepth + 1> returnLines{};
  int forDepth = 0;
  std::array<ForFrame, kMaxForDepth + 1> forFrames{};
  std::string currentMacroFile;
  bool playerIdle = true;
  std::int32_t autoDelayMs = 0;
  bool autoDelaySkip = false;
  bool stepMode = false;
  std::int32_t stepWaitBefore = 1000;
  std::int32_t stepWaitAfter = 500;
  std::int32_t blockCountdown = 0;  // seconds of input blocking left
  bool blockTimerEnabled = false;   // the one-second countdown timer runs
  // The desktop clock's milliseconds when the countdown timer's current interval began.
  std::uint32_t blockTimerStartMs = 0;
  int breakKey = 27;  // Escape
  std::int32_t originX = 0;
  std::int32_t originY = 0;

  // Does the line at hand execute, or does it lie in a branch that is skipped?
  bool BranchRuns() const { return ifDepth == 0 || ifStates[ifDepth] == 1; }
};

}  // namespace wrenly::core
