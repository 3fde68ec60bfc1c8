// Menu files (".MNU") and the switch list ("Wrenly.LST"): texts read into their entries.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wrenly::shell {

// Both lists hold at most this many entries; what follows is not read.
inline constexpr std::size_t kMaxMenuEntries = 64;

struct MenuEntry {
  std::string caption;  // the text after ":"
  std::string target;   // a macro file name, or "__" and one macro line

  bool operator==(const MenuEntry&) const = default;
};

// The complete entries of a menu file's text (code page 932, lines ended as macro files end
// them). A ";" starts a comment, lines are trimmed, a caption line begins with ":", any other
// non-empty line is a target; caption and target come in either order, and a second line of a
// kind before the entry is complete replaces the first.
std::vector<MenuEntry> ReadMenuEntries(std::string_view text);

struct SwitchEntry {
  std::string titleFragment;  // found in the title of the window that was in front
  std::string menuFile;       // a file name in the program folder
};

// The complete entries of the switch list: paired as in a menu file, but the lines are taken as
// written, without comments or trimming.
std::vector<SwitchEntry> ReadSwitchList(std::string_view text);

// The menu file that the switch list chooses for a window title: the first entry whose
// fragment occurs in it (letter case significant); empty when none does.
std::string SwitchedMenuFile(const std::vector<SwitchEntry>& list, std::string_view title);

}  // namespace wrenly::shell
