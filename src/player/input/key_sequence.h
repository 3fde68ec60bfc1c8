// Playing a sequence of key tokens: the keys and buttons of the key notation, pressed, released
// or both.
#pragma once

#include <string_view>

#include "common/keys/key_name_table.h"
#include "platform/session.h"
#include "player/expr/error_report.h"
#include "player/input/synthesizer.h"
#include "player/input/untyped_characters.h"

namespace wrenly::input {

// Plays blank-separated key tokens, each a key of the notation `names` with an optional "++"
// (press only) or "--" (release only). A bracketed name that is no key is a continuable report;
// a token that names no key sends nothing. Keys and buttons pressed here stay in the
// synthesizer's held input until released. A request to stop from outside ends the program
// between two keys. A character that no key types is sent as the key that types nothing (code
// 255); the answer names those characters.
UntypedCharacters PlayKeySequence(Synthesizer& synth, const keys::KeyNameTable& names,
                                  ErrorReport& errors, platform::Session& session,
                                  std::string_view text);

}  // namespace wrenly::input
