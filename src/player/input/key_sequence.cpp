// Playing a sequence of key tokens.
#include "player/input/key_sequence.h"

#include <string>

#include "common/keys/key_name_table.h"
#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "platform/input.h"
#include "player/core/input_block.h"
#include "player/core/player.h"
#include "player/core/waits.h"
#include "player/input/key_events.h"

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
int TokenCode(const core::Player& player, const std::string& key) {
  if (key.empty()) return 0;
  const bool bracketed = key.front() == '[' && text::jPos("]", key) >= 2;
  if (!bracketed && text::jLength(key) != 1) return 0;
  return keys::KeyCodeFromName(player.keyNames, key);
}

void PlayButton(core::Player& player, const KeyToken& token, unsigned down, unsigned up,
                bool& held) {
  if (token.press) {
    SendMouseEvent(player, down);
    held = true;
  }
  if (token.release) {
    SendMouseEvent(player, up);
    held = false;
  }
}

void PlayKey(core::Player& player, const KeyToken& token, int code) {
  if (token.press) {
    SendKeyEvent(player, code, false);
    player.held.keys[code] = true;
  }
  if (token.release) {
    SendKeyEvent(player, code, true);
    player.held.keys[code] = false;
  }
}

void PlayToken(core::Player& player, const KeyToken& token) {
  namespace mouse = platform::mouse;
  const int code = TokenCode(player, token.key);
  if (code < 0) {
    player.errors.ReportError(text::Sjis("[]の中が不正です：") + token.key, false);
    return;
  }
  if (code == 0) return;  // names no key
  if (token.key == "[LCLICK]") {
    PlayButton(player, token, mouse::kLeftDown, mouse::kLeftUp, player.held.leftButton);
  } else if (token.key == "[RCLICK]") {
    PlayButton(player, token, mouse::kRightDown, mouse::kRightUp, player.held.rightButton);
  } else {
    PlayKey(player, token, code);
  }
}

}  // namespace

void PlayKeySequence(core::Player& player, std::string_view text) {
  const bool suspended = core::SuspendInputBlockIfActive(player);
  const std::string upper = text::jUpperCase(text);
  platform::Session& session = player.desktop.session();
  // A long sequence must not keep a request to stop waiting for its end: it is honoured between
  // keys as it is between lines. The shutdown then releases what the sequence pressed.
  for (std::string_view rest = upper; !rest.empty();) {
    PlayToken(player, ReadToken(text::jSplitAtView(rest, " ")));
    if (!rest.empty()) core::EndIfStopRequested(session);
  }
  core::ResumeInputBlockIfSuspended(player, suspended);
}

}  // namespace wrenly::input
