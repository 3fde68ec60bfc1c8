// ASCII letter case mapping that walks by characters, since a trail byte may look like a letter.
#include "common/text/letter_case.h"

#include "common/text/sjis.h"

namespace wrenly::text {

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Applies `map` to every one-byte character; both bytes of a double-byte character stay.
template <typename Map>
std::string MapOneByteCharacters(std::string_view s, Map map) {
  std::string result(s);
  for (std::size_t pos = 0; pos < result.size();) {
    if (jIsLeadByte(result, pos)) {
      pos += 2;
    } else {
      result[pos] = map(result[pos]);
      ++pos;
    }
  }
  return result;
}

}  // namespace

std::string AsciiUpper(std::string_view s) { return MapOneByteCharacters(s, Upper); }

std::string AsciiLower(std::string_view s) { return MapOneByteCharacters(s, Lower); }

// Upper-casing keeps every character boundary (letters are never lead bytes), so the texts can
// be compared in place.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t pos = 0; pos < a.size();) {
    if (jIsLeadByte(a, pos)) {
      if (a[pos] != b[pos] || a[pos + 1] != b[pos + 1]) return false;
      pos += 2;
    } else {
      if (Upper(a[pos]) != Upper(b[pos])) return false;
      ++pos;
    }
  }
  return true;
}

}  // namespace wrenly::text
