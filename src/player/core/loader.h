// Loading a macro into the program: comments, INCLUDE, DIM, and ELSE/ENDIF on lines of their own.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wrenly::core {

struct Player;

// Appends the lines of a macro file, read as `player.macroEncoding` says. A missing file is a
// continuable report and adds nothing; a character that code page 932 cannot hold is fatal.
void LoadMacro(Player& player, std::string_view fileName);
// Appends lines first..last of a list of raw lines (the hotkey macro text).
void LoadMacro(Player& player, const std::vector<std::string>& rawLines, int first, int last);
void PreprocessLine(Player& player, std::string_view rawLine);

// What the loader makes of one raw line, before it acts on it.
struct RawLine {
  enum class Kind {
    Nothing,  // a comment or a blank line
    Line,     // `text` is a program line
    Else,     // the line ELSE; `text`, when not empty, is a program line of its own after it
    EndIf,    // the line ENDIF (what followed the word is dropped)
    Include,  // `text` is the file name
    Dim,      // `text` is the list of names
  };
  Kind kind = Kind::Nothing;
  std::string text;
};
RawLine ReadRawLine(std::string_view rawLine);

// Files may include files this deep below the one that is run (the run's own file is depth 1).
constexpr int kMaxIncludeDepth = 4;

// Cuts file contents into raw lines: a line ends at CR with an optional LF after it, or at an LF
// alone (as files written on Linux end their lines); a Ctrl-Z ends the file.
std::vector<std::string> SplitMacroLines(std::string_view contents);

// The words a macro may write that are not in the command table: DIM, ELSE, ENDIF and INCLUDE,
// which loading handles, and ELSEIF, which only the branch rules of a running macro read. The
// reference and the check mode list them beside the commands.
std::span<const std::string_view> LoaderWords();

}  // namespace wrenly::core
