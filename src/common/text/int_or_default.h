// The one reader of integers in texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wrenly::text {

// Leading blanks, an optional sign, then decimal digits to the end; or, without a sign, "$" and
// hexadecimal digits to the end (a 32-bit two's-complement pattern). Anything else: the default.
std::int32_t IntOrDefault(std::string_view s, std::int32_t fallback);

// Decimal text of a value: "-" for negatives, no "+", no leading zeros.
std::string IntToText(std::int32_t value);

}  // namespace wrenly::text
