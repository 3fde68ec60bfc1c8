// The one integer reader: what counts as a number, and every way a text falls back to the default.
#include "common/text/int_or_default.h"

#include <gtest/gtest.h>

#include <string>

namespace wrenly::text {
namespace {

using namespace std::string_literals;

constexpr std::int32_t kDefault = -7777;

TEST(IntOrDefault, ReadsOrFallsBack) {
  const std::pair<std::string, std::int32_t> cases[] = {
      {"0", 0},
      {"123", 123},
      {"-45", -45},
      {"+45", 45},
      {"  12", 12},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", kDefault},
      {"-2147483649", kDefault},
      {"99999999999999999999", kDefault},
      {"$FF", 255},
      {"$ff", 255},
      {"  $10", 16},
      {"$FFFFFFFF", -1},
      {"$80000000", INT32_MIN},
      {"$000000001", 1},
      {"$100000000", kDefault},
      {"", kDefault},
      {"   ", kDefault},
      {"12 ", kDefault},   // a trailing blank
      {"\t12", kDefault},  // only 0x20 is skipped
      {"1 2", kDefault},
      {"+", kDefault},
      {"-", kDefault},
      {"$", kDefault},
      {"-$10", kDefault},  // hexadecimal takes no sign
      {"+$10", kDefault},
      {"--1", kDefault},
      {"+-1", kDefault},
      {"- 1", kDefault},
      {"12a", kDefault},
      {"$12G", kDefault},
      {"0x10", kDefault},
      {"1.5", kDefault},
      {"\x82\x50", kDefault},  // full-width digit 1
      {"1\0"s, kDefault},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(::testing::PrintToString(text));
    EXPECT_EQ(IntOrDefault(text, kDefault), expected);
  }
}

TEST(IntOrDefault, IntToText) {
  const std::pair<std::int32_t, std::string> cases[] = {
      {0, "0"}, {42, "42"}, {-42, "-42"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(IntToText(value), expected);
    EXPECT_EQ(IntOrDefault(expected, kDefault), value);
  }
}

}  // namespace
}  // namespace wrenly::text
