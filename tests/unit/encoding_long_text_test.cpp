// Long texts convert through dense tables: every character comes out as it does in a short text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/text/encoding.h"
#include "common/text/sjis.h"

namespace wrenly::text {
namespace {

// Every pair of a lead and a trail byte, each once, then padding past the length from which the
// tables take over.
std::string EveryDoubleByteCode() {
  std::string all;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead > 0x9F && lead < 0xE0) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      all += static_cast<char>(lead);
      all += static_cast<char>(trail);
    }
  }
  return all;
}

// The first position where two texts differ; npos when they are equal.
std::size_t FirstDifference(const std::string& a, const std::string& b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return ia == a.end() && ib == b.end() ? std::string::npos
                                        : static_cast<std::size_t>(ia - a.begin());
}

std::size_t Utf8Length(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3; }

TEST(LongTextConversion, GivesEveryCharacterAsAShortTextDoes) {
  std::string text = EveryDoubleByteCode() + "ｱｲｳ abc";
  text.append(70000, 'x');
  std::string expected;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = IsCp932LeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    expected += Cp932ToUtf8(text.substr(i, length));
    i += length;
  }
  const std::string utf8 = Cp932ToUtf8(text);
  EXPECT_EQ(FirstDifference(utf8, expected), std::string::npos);
  std::string back;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = Utf8Length(static_cast<unsigned char>(utf8[i]));
    back += Utf8ToCp932(utf8.substr(i, length));
    i += length;
  }
  EXPECT_EQ(FirstDifference(Utf8ToCp932(utf8), back), std::string::npos);
}

}  // namespace
}  // namespace wrenly::text
