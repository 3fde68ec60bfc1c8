// The execution driver: runs a macro line by line and executes single lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wrenly::core {

struct Player;
struct MacroLine;

// Runs a macro file. When the player is not resident the program then ends (ProgramEnd{0}).
void RunMacro(Player& player, std::string_view fileName);
// Runs lines first..last of the hotkey macro text.
void RunMacro(Player& player, const std::vector<std::string>& rawLines, int first, int last);

// Handles every event the desktop holds as the driver does between lines: a request to stop ends
// the program; hotkeys and joystick buttons are dropped, so that none pressed during a run starts
// another once it ends.
void HandlePendingEvents(Player& player);

void ExecuteLine(Player& player, MacroLine& line);
// A line that is not a program line (a one-line IF's tail, CALL's jump): cut, then executed.
void ExecuteLine(Player& player, std::string text);

}  // namespace wrenly::core
