// Full-width and half-width forms of code page 932 text.
#include "player/expr/width_conversion.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/encoding.h"

namespace wrenly::expr {
namespace {

using text::Sjis;

struct WidthPair {
  std::string full;  // code page 932
  std::string half;
};

// One-direction conversions.
struct Conversion {
  std::string input;  // code page 932
  std::string expected;
};

// Each converts into the other.
TEST(WidthConversionTest, PairsConvertBothWays) {
  const WidthPair pairs[] = {
      {Sjis("ＡＢＣＸＹＺａｂｃｘｙｚ０１９"), "ABCXYZabcxyz019"},
      {Sjis("　！＃＄％＆（）＊＋，－．／：；＜＝＞？＠［］＾＿｀｛｜｝～"),
       " !#$%&()*+,-./:;<=>?@[]^_`{|}~"},
      {"\xFA\x57\xFA\x56", "\"'"},  // the full-width quotation mark and apostrophe
      {Sjis("アイウエオカサタナハマヤラワヲン"), Sjis("ｱｲｳｴｵｶｻﾀﾅﾊﾏﾔﾗﾜｦﾝ")},
      {Sjis("ァィゥェォャュョッー"), Sjis("ｧｨｩｪｫｬｭｮｯｰ")},
      {Sjis("ガギグゲゴザジズゼゾダヂヅデドバビブベボ"),
       Sjis("ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞ")},
      {Sjis("パピプペポ"), Sjis("ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ")},
      {Sjis("ヴ"), Sjis("ｳﾞ")},
      {Sjis("。「」、・゛゜"), Sjis("｡｢｣､･ﾞﾟ")},
      {Sjis("漢字ＡあＢ"), Sjis("漢字AあB")},
      {"", ""},
  };
  for (const WidthPair& pair : pairs) {
    EXPECT_EQ(ToHalfWidth(pair.full), pair.half) << text::Cp932ToUtf8(pair.full);
    EXPECT_EQ(ToFullWidth(pair.half), pair.full) << text::Cp932ToUtf8(pair.half);
  }
}

TEST(WidthConversionTest, EveryHalfWidthKatakanaComesBack) {
  for (int b = 0xA1; b <= 0xDF; ++b) {
    const std::string half(1, static_cast<char>(b));
    const std::string full = ToFullWidth(half);
    EXPECT_EQ(full.size(), 2u) << b;
    EXPECT_EQ(ToHalfWidth(full), half) << b;
  }
}

TEST(WidthConversionTest, ToHalfWidthOnly) {
  const Conversion cases[] = {
      // Several full-width characters narrow to the same symbol.
      {Sjis("“”‘’‐"), "\"\"''-"},
      {"\xEE\xFC\xEE\xFB", "\"'"},  // the other codes of ＂ and ＇
      // No half-width form: hiragana, kanji, the rarer katakana, yen sign and backslash.
      {Sjis("あいう漢字ヰヱヵヶヮ￥＼"), Sjis("あいう漢字ヰヱヵヶヮ￥＼")},
      // One-byte text stays.
      {Sjis("abc ｱ\t"), Sjis("abc ｱ\t")},
      // A lead byte at the very end is a one-byte character.
      {"\x82\x60\x82", "A\x82"},
  };
  for (const Conversion& c : cases) {
    EXPECT_EQ(ToHalfWidth(c.input), c.expected) << text::Cp932ToUtf8(c.input);
  }
}

TEST(WidthConversionTest, ToFullWidthOnly) {
  const Conversion cases[] = {
      // The byte 0x5C (yen sign or backslash) has no full-width form here.
      {"\\", "\\"},
      // Marks join only where code page 932 has the combined character.
      {Sjis("ｱﾞ"), Sjis("ア゛")},
      {Sjis("ﾜﾞ"), Sjis("ワ゛")},
      {Sjis("ｶﾟ"), Sjis("カ゜")},
      {Sjis("ﾊﾞﾟ"), Sjis("バ゜")},
      {Sjis("ﾞｶ"), Sjis("゛カ")},
      // Double-byte characters stay whole, even where a trail byte looks like a letter.
      {Sjis("アヂホ漢字"), Sjis("アヂホ漢字")},
      {"\t\x7F\x80\xA0\xFD", "\t\x7F\x80\xA0\xFD"},
      {"a\x82", "\x82\x81\x82"},
  };
  for (const Conversion& c : cases) {
    EXPECT_EQ(ToFullWidth(c.input), c.expected) << text::Cp932ToUtf8(c.input);
  }
}

TEST(WidthConversionTest, TextEndsAtItsFirstZeroByte) {
  const std::string withZero("a\0b", 3);
  EXPECT_EQ(ToFullWidth(withZero), Sjis("ａ"));
  EXPECT_EQ(ToHalfWidth(Sjis("Ａ") + std::string(1, '\0') + Sjis("Ｂ")), "A");
}

}  // namespace
}  // namespace wrenly::expr
