// Shift-JIS text routines: every walk moves by whole characters so a trail byte never matches.
#include "common/text/sjis.h"

#include "common/text/letter_case.h"

namespace wrenly::text {

namespace {

constexpr unsigned kFullWidthSpace = 0x8140;

unsigned char ByteAt(std::string_view s, std::size_t pos) {
  return static_cast<unsigned char>(s[pos]);
}

// Byte offset of the first character start at or after `from` where `sub` begins; npos if none.
// Candidates come from a byte search; one that lands on a trail byte is skipped, never matched.
std::size_t FindAtCharStart(std::string_view s, std::string_view sub, std::size_t from = 0) {
  std::size_t pos = from;
  while (true) {
    const std::size_t hit = s.find(sub, pos);
    if (hit == std::string_view::npos) return hit;
    while (pos < hit) pos += jCharLength(s, pos);
    if (pos == hit) return hit;
  }
}

// Number of characters in s[0, end), where `end` is a character start.
int CharsBefore(std::string_view s, std::size_t end) {
  int chars = 0;
  for (std::size_t pos = 0; pos < end; pos += jCharLength(s, pos)) ++chars;
  return chars;
}

}  // namespace

std::string_view Visible(std::string_view s) {
  const std::size_t zero = s.find('\0');
  return zero == std::string_view::npos ? s : s.substr(0, zero);
}

bool jIsLeadByte(std::string_view s, std::size_t pos) {
  return pos + 1 < s.size() && IsCp932LeadByte(ByteAt(s, pos)) && s[pos + 1] != '\0';
}

unsigned jCharCodeAt(std::string_view s, std::size_t pos) {
  if (pos >= s.size()) return 0;
  if (jIsLeadByte(s, pos)) return ByteAt(s, pos) * 256u + ByteAt(s, pos + 1);
  return ByteAt(s, pos);
}

bool jIsBlank(std::string_view s, std::size_t pos) {
  const unsigned code = jCharCodeAt(s, pos);
  return code <= 32 || code == 127 || code == kFullWidthSpace;
}

std::size_t jCharLength(std::string_view s, std::size_t pos) {
  if (pos >= s.size() || s[pos] == '\0') return 0;
  return jIsLeadByte(s, pos) ? 2 : 1;
}

std::string_view jHeadBytes(std::string_view s, std::size_t maxBytes) {
  s = Visible(s);
  std::size_t end = 0;
  while (end < s.size()) {
    const std::size_t next = end + jCharLength(s, end);
    if (next > maxBytes || next > s.size()) break;
    end = next;
  }
  return s.substr(0, end);
}

// Characters are compared as bytes. Where the boundaries of text and prefix disagree (a prefix
// ending in a lone lead byte against a double-byte character) only the first bytes are compared,
// so byte equality of the prefix is exactly the character-by-character answer.
bool jStartsWith(std::string_view s, std::string_view prefix) {
  return Visible(s).starts_with(Visible(prefix));
}

CharSpan jCharsToBytes(std::string_view s, int n) {
  s = Visible(s);
  CharSpan span{0, 0};
  while (span.bytes < s.size() && (n <= 0 || span.chars < n)) {
    span.bytes += jCharLength(s, span.bytes);
    ++span.chars;
  }
  return span;
}

std::string jCopy(std::string_view s, int start, int count) {
  s = Visible(s);
  if (s.empty() || start < 0 || count < 1) return {};
  const int skip = start == 0 ? 0 : start - 1;
  std::size_t from = 0;
  if (skip > 0) {
    const CharSpan before = jCharsToBytes(s, skip);
    if (before.chars < skip) return {};
    from = before.bytes;
  }
  const std::string_view rest = s.substr(from);
  return std::string(rest.substr(0, jCharsToBytes(rest, count).bytes));
}

int jLength(std::string_view s) { return jCharsToBytes(s, 0).chars; }

int jPos(std::string_view sub, std::string_view s) {
  s = Visible(s);
  sub = Visible(sub);
  if (s.empty() || sub.empty()) return 0;
  const std::size_t hit = FindAtCharStart(s, sub);
  return hit == std::string_view::npos ? 0 : CharsBefore(s, hit) + 1;
}

std::string_view jTrimViewOfVisible(std::string_view s) {
  std::size_t begin = 0;
  while (begin < s.size() && jIsBlank(s, begin)) begin += jIsLeadByte(s, begin) ? 2u : 1u;
  std::size_t end = s.size();
  // A byte that is not a lead byte always ends a character, so the characters at the end are
  // found by pairing the run of lead bytes before the last byte, not by walking from the start.
  while (end > begin) {
    const unsigned char last = ByteAt(s, end - 1);
    if (last > 0x20 && last != 0x7F && last != 0x40) break;  // ends no blank character
    std::size_t runStart = end - 1;
    while (runStart > begin && IsCp932LeadByte(ByteAt(s, runStart - 1))) --runStart;
    const bool lastIsTrail = (end - 1 - runStart) % 2 == 1;
    const std::size_t charStart = lastIsTrail ? end - 2 : end - 1;
    if (!jIsBlank(s, charStart)) break;
    end = charStart;
  }
  return s.substr(begin, end - begin);
}

std::string_view jTrimView(std::string_view s) { return jTrimViewOfVisible(Visible(s)); }

std::string jTrim(std::string_view s) { return std::string(jTrimView(s)); }

std::string jUpperCase(std::string_view s) { return AsciiUpper(Visible(s)); }

unsigned jCharCode(std::string_view s) { return jCharCodeAt(Visible(s), 0); }

std::string jPadRight(std::string_view s, int width) {
  if (width < 1) return {};
  std::string result = jCopy(s, 1, width);
  result.append(static_cast<std::size_t>(width - jLength(result)), ' ');
  return result;
}

std::string jPadLeft(std::string_view s, int width) {
  if (width < 1) return {};
  const int n = jLength(s);
  if (width < n) return jCopy(s, n - width + 1, width);
  std::string result(static_cast<std::size_t>(width - n), ' ');
  result.append(Visible(s));
  return result;
}

std::string jSplitAt(std::string& s, std::string_view delimiter) {
  std::string_view rest = Visible(s);
  std::string head(jSplitAtView(rest, Visible(delimiter)));
  const auto restBegin = static_cast<std::size_t>(rest.data() - s.data());
  s.resize(restBegin + rest.size());
  s.erase(0, restBegin);
  return head;
}

std::string_view jSplitAtView(std::string_view& s, std::string_view delimiter) {
  const std::string_view text = s;
  const std::size_t hit =
      delimiter.empty() ? std::string_view::npos : FindAtCharStart(text, delimiter);
  if (hit == std::string_view::npos) {
    s = text.substr(text.size());
    return text;
  }
  s = text.substr(hit + delimiter.size());
  return text.substr(0, hit);
}

std::string jRepeat(std::string_view s, int n) {
  s = Visible(s);
  if (s.empty() || n < 1) return {};
  std::string result;
  result.reserve(s.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) result.append(s);
  return result;
}

std::string jReplaceAll(std::string_view s, std::string_view find, std::string_view replacement) {
  s = Visible(s);
  find = Visible(find);
  replacement = Visible(replacement);
  if (find.empty() || s.empty()) return std::string(s);
  std::string result;
  result.reserve(s.size());
  std::size_t pos = 0;
  for (std::size_t hit; (hit = FindAtCharStart(s, find, pos)) != std::string_view::npos;) {
    result.append(s.substr(pos, hit - pos));
    result.append(replacement);
    pos = hit + find.size();
  }
  result.append(s.substr(pos));
  return result;
}

}  // namespace wrenly::text
