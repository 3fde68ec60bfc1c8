// The player around the functions that ask the user: its caption, its input blocking, its stop.
#pragma once

#include "player/expr/player_dialogs.h"

namespace wrenly::core {

struct Player;

class FunctionDialogs : public expr::PlayerDialogs {
 public:
  explicit FunctionDialogs(Player& player) : player_(player) {}

  // MB_SETFOREGROUND is added, as to every box of the player.
  int MessageBox(std::string_view text, unsigned flags) override;
  std::string InputBox(std::string_view caption, std::string_view prompt,
                       std::string_view initial) override;
  bool SuspendInputBlock() override;
  void ResumeInputBlock(bool suspended) override;

 private:
  Player& player_;
};

}  // namespace wrenly::core
