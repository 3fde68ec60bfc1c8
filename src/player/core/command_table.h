// The command words of the macro language, each bound to the routine that executes it.
#pragma once

#include <string_view>

namespace wrenly::core {

struct Player;
struct MacroLine;

using CommandRoutine = void (*)(Player& player, MacroLine& line);

struct Command {
  std::string_view word;
  CommandRoutine run;
  // An input command: when the automatic delay does not follow every line, it follows this one.
  bool inputCommand = false;
};

inline constexpr bool kInputCommand = true;

// The command of an upper-cased command word; nullptr when there is none.
const Command* FindCommand(std::string_view word);

}  // namespace wrenly::core
