// The player's dialogs and input blocking as the functions that ask the user reach them.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::expr {

// The player puts itself around what a function shows or waits for: its caption on every box,
// the box in front, input blocking lifted while the user is asked, and the end of the program
// when a stop is requested meanwhile.
class PlayerDialogs {
 public:
  virtual ~PlayerDialogs() = default;
  // The answer (id::) of a message box with the caption text and these flags.
  virtual int MessageBox(std::string_view text, unsigned flags) = 0;
  // The input box's text: what OK gave, or `initial` after Cancel.
  virtual std::string InputBox(std::string_view caption, std::string_view prompt,
                               std::string_view initial) = 0;
  // "With input blocking suspended" around a wait of the function's own: Suspend tells whether
  // it lifted the block, and Resume puts it back only then.
  virtual bool SuspendInputBlock() = 0;
  virtual void ResumeInputBlock(bool suspended) = 0;
};

}  // namespace wrenly::expr
