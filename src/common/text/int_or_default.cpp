// The one reader of integers in texts, and the decimal writer.
#include "common/text/int_or_default.h"

#include <optional>

namespace wrenly::text {

namespace {

int DigitValue(char c, int base) {
  int value = 99;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

// The digits to the end of the text as a magnitude no larger than `limit`; none when a digit
// is missing, a character is not a digit or the value is larger.
std::optional<std::uint64_t> Magnitude(std::string_view digits, int base, std::uint64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (value > limit) return std::nullopt;
  }
  return value;
}

// The same for decimal digits, the form loops and counters read on every turn.
std::optional<std::uint64_t> DecimalMagnitude(std::string_view digits, std::uint64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    const auto digit = static_cast<unsigned char>(c - '0');
    if (digit > 9) return std::nullopt;
    value = value * 10 + digit;
    if (value > limit) return std::nullopt;
  }
  return value;
}

}  // namespace

std::int32_t IntOrDefault(std::string_view s, std::int32_t fallback) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  if (s.empty()) return fallback;
  if (s.front() == '$') {
    // A hexadecimal value is a 32-bit pattern: $FFFFFFFF is -1.
    const auto pattern = Magnitude(s.substr(1), 16, 0xFFFFFFFFu);
    return pattern ? static_cast<std::int32_t>(static_cast<std::uint32_t>(*pattern)) : fallback;
  }
  const bool negative = s.front() == '-';
  if (negative || s.front() == '+') s.remove_prefix(1);
  const auto magnitude = DecimalMagnitude(s, negative ? 2147483648u : 2147483647u);
  if (!magnitude) return fallback;
  return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(*magnitude)
                                            : static_cast<std::int64_t>(*magnitude));
}

std::string IntToText(std::int32_t value) { return std::to_string(value); }

}  // namespace wrenly::text
