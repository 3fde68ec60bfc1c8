// The characters of a key sequence that no key types: KEY sends them all the same, as the key
// that types nothing, and the person running the macro is told which ones they were.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wrenly::input {

class UntypedCharacters {
 public:
  // Notes one character (one or two bytes of code page 932); one already noted adds nothing.
  void Add(std::string_view character);

  bool empty() const { return characters_.empty(); }
  // Each character once, in the order they first came.
  const std::string& characters() const { return characters_; }

 private:
  std::string characters_;
  std::vector<bool> seen_;  // by the character's code; made for the first character noted
};

}  // namespace wrenly::input
