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
  // How the command reads its line, one letter per argument in order; upper case where the
  // command cannot do without the argument:
  //   v a value (evaluated)   n a variable, named as written   w a word compared as written
  // or a letter for a form of its own:
  //   VL a condition, then the line it guards (argument 1's tail)
  //   T the jump target (the whole tail)   C the subroutine's target (a value)
  //   F the FOR line's tail   K key names and variables (the whole tail)
  // Arguments past the last letter are never read.
  std::string_view arguments;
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
