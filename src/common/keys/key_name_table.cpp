// Building the table of key names, in the order that decides which name a shared slot keeps.
#include "common/keys/key_name_table.h"

#include "common/keys/fixed_key_names.h"

namespace wrenly::keys {
namespace {

using Names = KeyNameTable::Names;
using CharKeys = KeyNameTable::CharKeys;

// Punctuation whose keys the layout decides, in the order the names are placed.
constexpr std::string_view kPunctuation = ":;,-./@[\\]^_";

void PutFixedNames(Names& names, KeyNameCase nameCase, std::size_t fromCode, std::size_t toCode) {
  for (const FixedKeyName& key : kFixedKeyNames) {
    if (key.code < fromCode || key.code > toCode) continue;
    names[key.code] = nameCase == KeyNameCase::Player ? key.player : key.recorder;
  }
}

// A character's name goes to the slot of the key that types it, over any name placed there
// before; a character no key types lands in slot 255.
void PutCharName(Names& names, const CharKeys& keyOfChar, char c, std::string_view name) {
  const std::size_t code = keyOfChar[static_cast<unsigned char>(c)];
  if (code != 0) names[code] = name;  // there is no slot 0
}

void PutCharNames(Names& names, const CharKeys& keyOfChar, char first, char last) {
  for (char c = first; c <= last; ++c) PutCharName(names, keyOfChar, c, std::string(1, c));
}

void PutPunctuationNames(Names& names, const CharKeys& keyOfChar) {
  for (char c : kPunctuation) {
    PutCharName(names, keyOfChar, c, c == ';' ? std::string("[Semicolon]") : std::string(1, c));
  }
}

}  // namespace

const std::string& KeyNameTable::Name(int code) const {
  return code >= 1 && code <= kSize ? names_[static_cast<std::size_t>(code)] : names_[0];
}

KeyNameTable BuildKeyNameTable(platform::KeyboardLayout& layout, KeyNameCase nameCase) {
  CharKeys keyOfChar{};
  for (std::size_t c = 0; c < keyOfChar.size(); ++c) {
    // The low byte of the layout's answer; "no key" (-1) reads as 255.
    keyOfChar[c] = static_cast<std::uint8_t>(layout.CharToKey(static_cast<unsigned char>(c)));
  }
  Names names;
  for (std::size_t code = 1; code < names.size(); ++code) {
    names[code] = "[OEM-" + std::to_string(code) + "]";
  }
  PutFixedNames(names, nameCase, 1, 47);
  PutCharNames(names, keyOfChar, '0', '9');
  PutCharNames(names, keyOfChar, 'A', 'Z');
  PutFixedNames(names, nameCase, 91, 111);
  PutPunctuationNames(names, keyOfChar);
  PutFixedNames(names, nameCase, 112, names.size() - 1);
  return KeyNameTable(std::move(names), keyOfChar);
}

}  // namespace wrenly::keys
