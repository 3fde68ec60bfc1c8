// Input blocking lifted around the player's own dialogs and clicks while the countdown runs.
#pragma once

#include <string_view>

namespace wrenly::core {

struct Player;

void SuspendInputBlock(Player& player);
void ResumeInputBlock(Player& player);

// A message box of the player (caption text as title, MB_SETFOREGROUND added), shown with input
// blocking suspended. Returns the answer. The block comes back only when the box returns.
int ShowMessageBox(Player& player, std::string_view text, unsigned flags = 0);

}  // namespace wrenly::core
