// A formatter of our own, so that a macro's pattern never reaches the C library's printf family.
#include "player/expr/format_pattern.h"

#include <algorithm>
#include <cstddef>

#include "common/text/sjis.h"

namespace wrenly::expr {
namespace {

struct Specifier {
  bool leftAlign = false;
  std::optional<int> width;
  std::optional<int> precision;
  char letter = 0;  // lower case
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads decimal digits at pos; nothing when there are none or the number exceeds the limit.
std::optional<int> ReadNumber(std::string_view pattern, std::size_t& pos) {
  if (pos >= pattern.size() || !IsDigit(pattern[pos])) return std::nullopt;
  int number = 0;
  while (pos < pattern.size() && IsDigit(pattern[pos])) {
    number = number * 10 + (pattern[pos++] - '0');
    if (number > kMaxFormatWidth) return std::nullopt;
  }
  return number;
}

// Reads the specifier after a "%" at pos, moving pos past its letter.
std::optional<Specifier> ReadSpecifier(std::string_view pattern, std::size_t& pos) {
  Specifier spec;
  if (pos < pattern.size() && pattern[pos] == '-') {
    spec.leftAlign = true;
    ++pos;
  }
  if (pos < pattern.size() && IsDigit(pattern[pos])) {
    spec.width = ReadNumber(pattern, pos);
    if (!spec.width) return std::nullopt;  // beyond the limit
  }
  if (pos < pattern.size() && pattern[pos] == '.') {
    ++pos;
    spec.precision = 0;  // a point without digits
    if (pos < pattern.size() && IsDigit(pattern[pos])) {
      spec.precision = ReadNumber(pattern, pos);
      if (!spec.precision) return std::nullopt;
    }
  }
  if (pos >= pattern.size()) return std::nullopt;
  const char letter = pattern[pos++];
  spec.letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
  return spec;
}

std::string Digits(std::uint32_t value, unsigned base) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string reversed;
  do {
    reversed.push_back(kDigits[value % base]);
    value /= base;
  } while (value != 0);
  return {reversed.rbegin(), reversed.rend()};
}

// A precision below 16 is the least number of digits; a sign stays in front of the zeros.
std::string ConvertInteger(std::int32_t value, const Specifier& spec) {
  const bool negative = spec.letter == 'd' && value < 0;
  const auto bits = static_cast<std::uint32_t>(value);
  std::string digits = spec.letter == 'x' ? Digits(bits, 16)
                       : negative         ? Digits(0u - bits, 10)
                                          : Digits(bits, 10);
  if (spec.precision && *spec.precision < 16 &&
      digits.size() < static_cast<std::size_t>(*spec.precision)) {
    digits.insert(0, static_cast<std::size_t>(*spec.precision) - digits.size(), '0');
  }
  return negative ? "-" + digits : digits;
}

// The bytes of the characters that fit in `limit` bytes from the start: a precision counts bytes
// but never leaves half of a double-byte character, whose lone lead byte would spoil the text
// that follows it.
std::size_t WholeCharacterBytes(std::string_view s, int limit) {
  const auto bytes = std::min(s.size(), static_cast<std::size_t>(limit));
  std::size_t pos = 0;
  while (pos < bytes) {
    const std::size_t next = pos + (text::jIsLeadByte(s, pos) ? 2 : 1);
    if (next > bytes) break;
    pos = next;
  }
  return pos;
}

// The converted value, or nothing when the letter does not fit the value.
std::optional<std::string> Convert(const Specifier& spec, const FormatValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    if (spec.letter != 'd' && spec.letter != 'u' && spec.letter != 'x') return std::nullopt;
    return ConvertInteger(*number, spec);
  }
  if (spec.letter != 's') return std::nullopt;
  const std::string& textValue = std::get<std::string>(value);
  if (!spec.precision) return textValue;
  return textValue.substr(0, WholeCharacterBytes(textValue, *spec.precision));
}

void AppendPadded(std::string& out, const std::string& converted, const Specifier& spec) {
  const std::size_t width = spec.width ? static_cast<std::size_t>(*spec.width) : 0;
  const std::size_t fill = width > converted.size() ? width - converted.size() : 0;
  if (!spec.leftAlign) out.append(fill, ' ');
  out += converted;
  if (spec.leftAlign) out.append(fill, ' ');
}

}  // namespace

std::optional<std::string> FormatPattern(std::string_view pattern, const FormatValue& value) {
  std::string out;
  bool valueUsed = false;
  for (std::size_t pos = 0; pos < pattern.size();) {
    const char c = pattern[pos++];
    if (c != '%') {
      out.push_back(c);  // a trail byte is never "%", so double-byte text passes whole
      continue;
    }
    if (pos < pattern.size() && pattern[pos] == '%') {
      out.push_back('%');
      ++pos;
      continue;
    }
    const std::optional<Specifier> spec = ReadSpecifier(pattern, pos);
    if (!spec || valueUsed) return std::nullopt;
    const std::optional<std::string> converted = Convert(*spec, value);
    if (!converted) return std::nullopt;
    AppendPadded(out, *converted, *spec);
    valueUsed = true;
  }
  return out;
}

}  // namespace wrenly::expr
