// Noting the characters no key types, each once: a set indexed by character code keeps a long
// line of them linear.
#include "player/input/untyped_characters.h"

#include <cstddef>

namespace wrenly::input {

namespace {

// A one-byte character is its byte; a two-byte one its lead byte, then its trail byte.
std::size_t CodeOf(std::string_view character) {
  std::size_t code = 0;
  for (const char c : character) code = code << 8 | static_cast<unsigned char>(c);
  return code;
}

constexpr std::size_t kCodes = 1 << 16;

}  // namespace

void UntypedCharacters::Add(std::string_view character) {
  if (seen_.empty()) seen_.resize(kCodes);
  const std::size_t code = CodeOf(character);
  if (seen_[code]) return;
  seen_[code] = true;
  characters_ += character;
}

}  // namespace wrenly::input
