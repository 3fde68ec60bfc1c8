// Playing a sequence of key tokens: the keys and buttons of the key notation, pressed, released
// or both.
#pragma once

#include <string_view>

namespace wrenly::core {
struct Player;
}

namespace wrenly::input {

// Plays blank-separated key tokens, each a key of the notation with an optional "++" (press
// only) or "--" (release only), with input blocking suspended. A bracketed name that is no key
// is a continuable report; a token that names no key sends nothing. Keys and buttons pressed
// here are remembered until released (ReleaseHeldInput). A request to stop from outside ends the
// program between two keys.
void PlayKeySequence(core::Player& player, std::string_view text);

}  // namespace wrenly::input
