// Cutting lines and calls into arguments; every scan moves by whole characters, in one pass.
#include "player/expr/arguments.h"

#include "common/text/encoding.h"
#include "common/text/sjis.h"

namespace wrenly::expr {

namespace {

using text::Visible;

// Where a scan stopped: the 1-based character position and the byte offset of what it found.
struct Found {
  int chars;
  std::size_t bytes;
  bool found() const { return chars > 0; }
};
constexpr Found kNotFound{0, std::string_view::npos};

// Length of the character at pos in a text that holds no zero byte.
std::size_t CharLength(std::string_view s, std::size_t pos) {
  return text::IsCp932LeadByte(static_cast<unsigned char>(s[pos])) && pos + 1 < s.size() ? 2 : 1;
}

// The first quote that is not one of a doubled pair; pairs are taken from the left.
Found ScanQuoteEnd(std::string_view s) {
  int chars = 0;
  for (std::size_t pos = 0; pos < s.size();) {
    ++chars;
    if (s[pos] == '"') {
      if (pos + 1 < s.size() && s[pos + 1] == '"') {
        ++chars;
        pos += 2;
        continue;
      }
      return {chars, pos};
    }
    pos += CharLength(s, pos);
  }
  return kNotFound;
}

// The ")" that brings the depth from 1 to 0; quoted texts inside are passed over whole.
Found ScanCloseParen(std::string_view s) {
  int depth = 1;
  int chars = 0;
  for (std::size_t pos = 0; pos < s.size();) {
    ++chars;
    if (s[pos] == '(') ++depth;
    if (s[pos] == ')' && --depth == 0) return {chars, pos};
    if (s[pos] == '"') {
      const Found close = ScanQuoteEnd(s.substr(pos + 1));
      if (!close.found()) return kNotFound;
      chars += close.chars;
      pos += close.bytes + 1;  // onto the closing quote
    }
    pos += CharLength(s, pos);
  }
  return kNotFound;
}

// The first ASCII blank where a character begins: only it separates unquoted words.
std::size_t FindBlank(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size(); pos += CharLength(s, pos)) {
    if (s[pos] == ' ') return pos;
  }
  return std::string_view::npos;
}

[[noreturn]] void ReportUnclosed(ErrorReport& errors, const char* utf8Message,
                                 std::string_view whole) {
  ReportFatal(errors, text::Sjis(utf8Message) + std::string(whole));
}

}  // namespace

std::string_view NextArgument(std::string_view& text, ErrorReport& errors) {
  const std::string_view whole = text;
  std::size_t argumentEnd = whole.size();
  std::size_t restBegin = whole.size();
  if (whole.starts_with('"')) {
    const Found close = ScanQuoteEnd(whole.substr(1));
    if (!close.found()) ReportUnclosed(errors, "\"～\" が閉じていません：", whole);
    argumentEnd = restBegin = close.bytes + 2;
  } else if (whole.starts_with('(')) {
    const Found close = ScanCloseParen(whole.substr(1));
    if (!close.found()) ReportUnclosed(errors, "(～) が閉じていません：", whole);
    argumentEnd = restBegin = close.bytes + 2;
  } else if (const std::size_t blank = FindBlank(whole); blank != std::string_view::npos) {
    argumentEnd = blank;
    restBegin = blank + 1;
  }
  text = text::jTrimViewOfVisible(whole.substr(restBegin));
  return whole.substr(0, argumentEnd);
}

std::string NextArgument(std::string& text, ErrorReport& errors) {
  std::string_view rest = Visible(text);
  std::string argument(NextArgument(rest, errors));
  if (rest.empty()) {
    text.clear();
  } else {
    const std::size_t restSize = rest.size();
    text.erase(0, static_cast<std::size_t>(rest.data() - text.data()));
    text.resize(restSize);
  }
  return argument;
}

int FindQuoteEnd(std::string_view text) { return ScanQuoteEnd(Visible(text)).chars; }

int FindCloseParen(std::string_view text) { return ScanCloseParen(Visible(text)).chars; }

std::string UnquoteText(std::string_view text, ErrorReport& errors) {
  const std::string_view whole = Visible(text);
  const std::size_t open = whole.empty() ? 0 : CharLength(whole, 0);
  const Found close = ScanQuoteEnd(whole.substr(open));
  if (!close.found()) ReportUnclosed(errors, "\"～\" が閉じていません：", whole);
  const std::string_view inner = whole.substr(open, close.bytes);
  // Backslash-n and doubled quotes never overlap, so one pass gives what two in turn would.
  std::string result;
  result.reserve(inner.size());
  for (std::size_t pos = 0; pos < inner.size();) {
    const bool pair = pos + 1 < inner.size();
    if (pair && inner[pos] == '\\' && inner[pos + 1] == 'n') {
      result.push_back('\r');
      pos += 2;
    } else if (pair && inner[pos] == '"' && inner[pos + 1] == '"') {
      result.push_back('"');
      pos += 2;
    } else {
      const std::size_t length = CharLength(inner, pos);
      result.append(inner.substr(pos, length));
      pos += length;
    }
  }
  return result;
}

}  // namespace wrenly::expr
