// The format function's own pattern language: one value formatted by a pattern of specifiers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace wrenly::expr {

// The one value a pattern formats: an integer (letters d, u, x) or a text (letter s).
using FormatValue = std::variant<std::int32_t, std::string>;

// The pattern with its specifier replaced by the value. A specifier is "%", an optional "-",
// an optional width, an optional "." and precision, and a letter in either case; "%%" is one
// percent sign. Widths and precisions count bytes, but a precision never cuts a double-byte
// character in two. Nothing when the pattern is malformed, has a second specifier (there is only
// one value), or its letter does not fit the value.
std::optional<std::string> FormatPattern(std::string_view pattern, const FormatValue& value);

// The largest width or precision a pattern may ask for; larger ones make it malformed.
constexpr int kMaxFormatWidth = 65535;

}  // namespace wrenly::expr
