// Reading a key name back into its virtual-key code.
#include <string>
#include <unordered_map>

#include "common/keys/fixed_key_names.h"
#include "common/keys/key_name_table.h"
#include "common/text/int_or_default.h"
#include "common/text/letter_case.h"
#include "common/text/sjis.h"

namespace wrenly::keys {
namespace {

// The bracketed names a macro may write, upper-cased: every fixed name (the first code wins, so
// "[WINDOWS]" is 91) and "[ENTER]", which no slot shows. "[SEMICOLON]" depends on the layout.
const std::unordered_map<std::string, int>& NamedKeys() {
  static const std::unordered_map<std::string, int> named = [] {
    std::unordered_map<std::string, int> map;
    for (const FixedKeyName& key : kFixedKeyNames)
      map.emplace(text::AsciiUpper(key.player), key.code);
    map.emplace("[ENTER]", 13);
    return map;
  }();
  return named;
}

// "[" first and a "]" somewhere after it.
bool IsBracketed(const std::string& upper) {
  return upper.front() == '[' && text::jPos("]", upper) >= 2;
}

// The number between "[OEM-" and the last character, whatever that character is. A code no key
// can have is sent as nothing, which the answer 0 already means.
int OemCode(const std::string& upper) {
  const std::string number = text::jCopy(upper, 6, text::jLength(upper) - 6);
  const int code = text::IntOrDefault(number, 0);
  return code >= 0 && code <= 255 ? code : 0;
}

}  // namespace

int KeyCodeFromName(const KeyNameTable& table, std::string_view name) {
  const std::string upper = text::jUpperCase(name);
  if (upper.empty()) return 0;
  if (!IsBracketed(upper)) return table.KeyOfChar(static_cast<unsigned char>(upper.front()));
  if (upper == "[SEMICOLON]") return table.KeyOfChar(';');
  const auto& named = NamedKeys();
  if (auto found = named.find(upper); found != named.end()) return found->second;
  if (upper.starts_with("[OEM-")) return OemCode(upper);
  return -1;
}

}  // namespace wrenly::keys
