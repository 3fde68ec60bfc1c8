// The menu's fixed commands that start another program: the recorder and the editor.
#pragma once

#include <string>
#include <string_view>

#include "player/core/player.h"

namespace wrenly::shell {

// Starts the recorder from the program's own folder (`folder`) and ends the player with exit
// code 0; a recorder that cannot be started is a fatal error.
[[noreturn]] void StartRecorder(core::Player& player, const std::string& folder);

// Asks for a macro or menu file and opens it in the editor; ends the player with exit code 0
// whether or not a file was chosen or the editor started.
[[noreturn]] void EditFile(core::Player& player, std::string_view editor);

}  // namespace wrenly::shell
