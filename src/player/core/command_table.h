// The command words of the macro language, each bound to the routine that executes it.
#pragma once

#include <span>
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

// Every command word in the table's order: the reference, the check mode and the editor files
// are made from this list.
std::span<const Command> AllCommands();

}  // namespace wrenly::core
