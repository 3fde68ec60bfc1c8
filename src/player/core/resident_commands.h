// What a run does with the events of resident mode, and the tray icon's exit question.
#pragma once

#include "platform/session.h"

namespace wrenly::core {

struct Player;

// Asks "終了します" with Yes and No, with input blocking suspended; Yes ends the program with
// exit code 0.
void AskTrayExit(Player& player);

// An event of resident mode that comes while a macro runs: the tray icon's question is asked;
// hotkeys and joystick buttons are ignored, so that no run starts inside another.
void HandleEventWhileRunning(Player& player, const platform::Event& event);

}  // namespace wrenly::core
