// Playing a sequence of key tokens.
#include "player/input/key_sequence.h"

#include <string>

#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "platform/input.h"
#include "platform/session.h"

namespace wrenly::input {

namespace {

struct KeyToken {
  std::string key;
  bool press = true;
  bool release = true;
};

// The suffix "++" presses only, "--" releases only. Neither byte can end a double-byte
// character, so the last two bytes are the last two characters.
KeyToken ReadToken(std::string_view token) {
  KeyToken read;
  if (token.ends_with("++")) {
    read.release = false;
  } else if (token.ends_with("--")) {
    read.press = false;
  }
  if (!read.press || !read.release) token.remove_suffix(2);
  read.key = std::string(token);
  return read;
}

// Only a bracketed name or a single character names a key; any other text sends nothing.
int TokenCode(const keys::KeyNameTable& names, const std::string& key) {
  if (key.empty()) return 0;
  const bool bracketed = key.front() == '[' && text::jPos("]", key) >= 2;
  if (!bracketed && text::jLength(key) != 1) return 0;
  return keys::KeyCodeFromName(names, key);
}

void PlayButton(Synthesizer& synth, const KeyToken& token, unsigned down, unsigned up, bool& held) {
  if (token.press) {
    synth.SendMouse(down);
    held = true;
  }
  if (token.release) {
    synth.SendMouse(up);
    held = false;
  }
}

void PlayKey(Synthesizer& synth, const KeyToken& token, int code) {
  const auto index = static_cast<std::size_t>(code);
  if (token.press) {
    synth.SendKey(code, false);
    synth.held.keys[index] = true;
  }
  if (token.release) {
    synth.SendKey(code, true);
    synth.held.keys[index] = false;
  }
}

// A character no key types has the code that types nothing. It goes out all the same, as the
// key table defines, and is noted so that the macro's author learns why nothing was typed.
bool IsUntypedCharacter(const std::string& key, int code) {
  return code == keys::KeyNameTable::kNoKey && text::jLength(key) == 1;
}

void PlayToken(Synthesizer& synth, const keys::KeyNameTable& names, ErrorReport& errors,
               const KeyToken& token, UntypedCharacters& untyped) {
  namespace mouse = platform::mouse;
  const int code = TokenCode(names, token.key);
  if (code < 0) {
    errors.ReportError(text::Sjis("[]の中が不正です：") + token.key, false);
    return;
  }
  if (code == 0) return;  // names no key
  if (IsUntypedCharacter(token.key, code)) untyped.Add(token.key);
  if (token.key == "[LCLICK]") {
    PlayButton(synth, token, mouse::kLeftDown, mouse::kLeftUp, synth.held.leftButton);
  } else if (token.key == "[RCLICK]") {
    PlayButton(synth, token, mouse::kRightDown, mouse::kRightUp, synth.held.rightButton);
  } else {
    PlayKey(synth, token, code);
  }
}

}  // namespace

UntypedCharacters PlayKeySequence(Synthesizer& synth, const keys::KeyNameTable& names,
                                  ErrorReport& errors, platform::Session& session,
                                  std::string_view text) {
  const std::string upper = text::jUpperCase(text);
  UntypedCharacters untyped;
  // A long sequence must not keep a request to stop waiting for its end: it is honoured between
  // keys as it is between lines. The shutdown then releases what the sequence pressed.
  for (std::string_view rest = upper; !rest.empty();) {
    PlayToken(synth, names, errors, ReadToken(text::jSplitAtView(rest, " ")), untyped);
    if (rest.empty()) break;
    if (const int exitCode = session.StopRequested()) throw ProgramEnd{exitCode};
  }
  return untyped;
}

}  // namespace wrenly::input
