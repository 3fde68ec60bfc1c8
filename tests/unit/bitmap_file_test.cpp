// Bitmap files: what the writer makes, what the reader reads of every layout users have, and what
// it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/image/bitmap_reader.h"
#include "common/image/bitmap_writer.h"
#include "common/text/encoding.h"

namespace wrenly::image {
namespace {

using platform::Colour;
using platform::Image;

std::string Written(const Image& picture) {
  std::string file = "an earlier file's bytes";
  WriteBitmap(picture, file);
  return file;
}

Image Picture(int width, int height, std::vector<Colour> pixels) {
  Image image;
  image.width = width;
  image.height = height;
  image.pixels = std::move(pixels);
  return image;
}

void Put16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8 & 0xFF);
}

void Put32(std::string& s, std::uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

// A bitmap file as another program might have written it.
struct Layout {
  std::uint32_t headerBytes = 40;
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative: the top row first
  std::uint32_t bits = 24;
  std::uint32_t compression = 0;
  std::uint32_t coloursUsed = 0;
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB, stored as blue, green, red (, 0)
  std::vector<std::uint32_t> masks;    // after a 40-byte header, inside a larger one
  std::vector<std::uint32_t> values;   // each pixel's index or packed value, rows as stored
};

std::string RowBytes(const Layout& l, std::size_t row) {
  std::string bytes;
  std::uint32_t bitBuffer = 0;
  unsigned bitCount = 0;
  for (std::size_t x = 0; x < static_cast<std::size_t>(l.width); ++x) {
    const std::uint32_t v = l.values[row * static_cast<std::size_t>(l.width) + x];
    if (l.bits < 8) {
      bitBuffer = bitBuffer << l.bits | v;
      bitCount += l.bits;
      if (bitCount == 8) {
        bytes += static_cast<char>(bitBuffer);
        bitBuffer = bitCount = 0;
      }
    } else {
      for (std::uint32_t b = 0; b < l.bits / 8; ++b) bytes += static_cast<char>(v >> (8 * b));
    }
  }
  if (bitCount > 0) bytes += static_cast<char>(bitBuffer << (8 - bitCount));
  while (bytes.size() % 4 != 0) bytes += '\0';
  return bytes;
}

std::string Build(const Layout& l) {
  std::string info;
  Put32(info, l.headerBytes);
  if (l.headerBytes == 12) {
    Put16(info, static_cast<std::uint32_t>(l.width));
    Put16(info, static_cast<std::uint32_t>(l.height));
    Put16(info, 1);
    Put16(info, l.bits);
  } else {
    Put32(info, static_cast<std::uint32_t>(l.width));
    Put32(info, static_cast<std::uint32_t>(l.height));
    Put16(info, 1);
    Put16(info, l.bits);
    Put32(info, l.compression);
    Put32(info, 0);
    Put32(info, 2835);
    Put32(info, 2835);
    Put32(info, l.coloursUsed);
    Put32(info, 0);
    for (std::uint32_t m : l.masks) Put32(info, m);
    info.resize(std::max<std::size_t>(info.size(), l.headerBytes), '\0');
  }
  for (std::uint32_t c : l.palette) {
    info += static_cast<char>(c & 0xFF);
    info += static_cast<char>(c >> 8 & 0xFF);
    info += static_cast<char>(c >> 16 & 0xFF);
    if (l.headerBytes != 12) info += '\0';
  }
  std::string pixels;
  const auto rows = static_cast<std::size_t>(l.height < 0 ? -l.height : l.height);
  for (std::size_t r = 0; r < rows; ++r) pixels += RowBytes(l, r);
  std::string file = "BM";
  Put32(file, static_cast<std::uint32_t>(14 + info.size() + pixels.size()));
  Put32(file, 0);
  Put32(file, static_cast<std::uint32_t>(14 + info.size()));
  return file + info + pixels;
}

TEST(BitmapWriter, WritesTwentyFourBitRowsFromTheBottomPaddedToFourBytes) {
  const std::string file = Written(Picture(1, 2, {0x0000FF, 0x123456}));
  std::string expected = "BM";
  Put32(expected, 62);
  Put32(expected, 0);
  Put32(expected, 54);
  for (std::uint32_t v : {40u, 1u, 2u}) Put32(expected, v);
  Put16(expected, 1);
  Put16(expected, 24);
  for (std::uint32_t v : {0u, 8u, 3780u, 3780u, 0u, 0u}) Put32(expected, v);
  expected += std::string("\x12\x34\x56\0", 4);  // the bottom row first: blue, green, red
  expected += std::string("\0\0\xFF\0", 4);
  EXPECT_EQ(file, expected);
}

TEST(BitmapWriter, IsReadBackAsItWasForEveryRowPadding) {
  for (int width = 0; width <= 13; ++width) {
    for (int height : {0, 1, 3}) {
      std::vector<Colour> pixels;
      for (int i = 0; i < width * height; ++i)
        pixels.push_back(0x010203u * static_cast<Colour>(i + 1) & 0xFFFFFF);
      const Image picture = Picture(width, height, pixels);
      const BitmapRead read = ReadBitmap(Written(picture));
      ASSERT_EQ(read.problem, "") << width << "x" << height;
      EXPECT_EQ(read.picture.width, width);
      EXPECT_EQ(read.picture.height, height);
      EXPECT_EQ(read.picture.pixels, picture.pixels) << width << "x" << height;
    }
  }
}

struct VariantCase {
  std::string name;
  Layout layout;
  std::vector<Colour> expected;  // the top row first
};

TEST(BitmapReader, ReadsEveryLayoutUsersHave) {
  const std::vector<std::uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  // As stored, the bottom row first unless the height is negative.
  const VariantCase cases[] = {
      {"1 bit, 9 wide",
       {40, 9, 1, 1, 0, 2, {0x000000, 0xFFFFFF}, {}, {1, 0, 0, 1, 1, 0, 1, 0, 1}},
       {0xFFFFFF, 0, 0, 0xFFFFFF, 0xFFFFFF, 0, 0xFFFFFF, 0, 0xFFFFFF}},
      {"4 bits, 3 wide, 2 rows",
       {40, 3, 2, 4, 0, 4, palette, {}, {0, 1, 2, 3, 3, 1}},
       {0xFF0000, 0xFF0000, 0x0000FF, 0, 0x0000FF, 0x00FF00}},
      {"8 bits, top-down",
       {40, 2, -2, 8, 0, 4, palette, {}, {1, 2, 3, 0}},
       {0x0000FF, 0x00FF00, 0xFF0000, 0}},
      {"8 bits, an index past the palette is black",
       {40, 2, 1, 8, 0, 2, palette, {}, {1, 200}},
       {0x0000FF, 0}},
      {"8 bits, core header, 3-byte palette",
       {12, 2, 1, 8, 0, 0, std::vector<std::uint32_t>(256, 0x102030), {}, {0, 255}},
       {0x302010, 0x302010}},
      {"16 bits, 5-5-5", {40, 2, 1, 16, 0, 0, {}, {}, {0x7C00, 0x03FF}}, {0x0000FF, 0xFFFF00}},
      {"16 bits, 5-6-5 bit fields",
       {40, 2, 1, 16, 3, 0, {}, {0xF800, 0x07E0, 0x001F}, {0xF800, 0x07E0}},
       {0x0000FF, 0x00FF00}},
      {"24 bits, top-down",
       {40, 1, -2, 24, 0, 0, {}, {}, {0x0000FF, 0xFF0000}},
       {0xFF0000, 0x0000FF}},
      {"32 bits, the fourth byte ignored",
       {40, 2, 1, 32, 0, 0, {}, {}, {0xFF123456, 0x00ABCDEF}},
       {0x563412, 0xEFCDAB}},
      {"32 bits, bit fields of another order",
       {40, 1, 1, 32, 3, 0, {}, {0x000000FF, 0x0000FF00, 0x00FF0000}, {0x00332211}},
       {0x332211}},
      {"32 bits, alpha bit fields",
       {40, 1, 1, 32, 6, 0, {}, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}, {0x80112233}},
       {0x332211}},
      {"32 bits, masks inside a 108-byte header",
       {108, 1, 1, 32, 3, 0, {}, {0x0000FF00, 0x00FF0000, 0xFF000000}, {0x11223300}},
       {0x112233}},
      {"24 bits, 124-byte header", {124, 1, 1, 24, 0, 0, {}, {}, {0x00A0B0C0}}, {0xC0B0A0}},
  };
  for (const VariantCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BitmapRead read = ReadBitmap(Build(c.layout));
    ASSERT_EQ(read.problem, "");
    EXPECT_EQ(read.picture.width, c.layout.width);
    EXPECT_EQ(read.picture.height, c.layout.height < 0 ? -c.layout.height : c.layout.height);
    EXPECT_EQ(read.picture.pixels, c.expected);
  }
}

std::string WithSize(std::string file, std::int32_t width, std::int32_t height) {
  std::string w, h;
  Put32(w, static_cast<std::uint32_t>(width));
  Put32(h, static_cast<std::uint32_t>(height));
  std::copy(w.begin(), w.end(), file.begin() + 18);
  std::copy(h.begin(), h.end(), file.begin() + 22);
  return file;
}

std::string WithHeaderBytes(std::string file, char bytes) {
  file[14] = bytes;
  return file;
}

struct HostileCase {
  std::string name;
  std::string file;
  std::string problem;  // UTF-8
};

TEST(BitmapReader, RefusesWhatItCannotReadWithItsReasonAndNoPixels) {
  const std::string small = Written(Picture(2, 2, {1, 2, 3, 4}));
  Layout rle{40, 2, 1, 8, 1, 2, {0, 0xFFFFFF}, {}, {0, 1}};
  Layout twoBits{40, 4, 1, 2, 0, 4, {0, 1, 2, 3}, {}, {0, 1, 2, 3}};
  Layout shortPalette{40, 1, 1, 8, 0, 200, {0, 1}, {}, {0}};
  Layout rgb16Fields{40, 1, 1, 16, 3, 0, {}, {0xF800, 0x07E0, 0x1F}, {0}};
  std::string masksCut = Build(rgb16Fields).substr(0, 60);
  const HostileCase cases[] = {
      {"empty", "", "ビットマップファイルではありません"},
      {"a text", "hello, world\r\n", "ビットマップファイルではありません"},
      {"the file header alone", small.substr(0, 14), "ビットマップファイルではありません"},
      {"a cut header", small.substr(0, 40), "ファイルが途中で切れています"},
      {"an unknown header", WithHeaderBytes(small, 13),
       "この形式のビットマップは読めません（13 バイトのヘッダー）"},
      {"100000 x 100000", WithSize(small, 100000, 100000), "画像が大きすぎます（100000×100000）"},
      {"rows past the end", WithSize(small, 2, 3), "ヘッダーの示す画素がファイルに収まりません"},
      {"cut rows", small.substr(0, small.size() - 5), "ヘッダーの示す画素がファイルに収まりません"},
      {"a negative width", WithSize(small, -2, 2), "画像の幅または高さが不正です"},
      {"the lowest height", WithSize(small, 2, INT32_MIN), "画像の幅または高さが不正です"},
      {"run-length", Build(rle), "ランレングス圧縮のビットマップは読めません"},
      {"2 bits", Build(twoBits), "この色数のビットマップは読めません（2 ビット）"},
      {"a palette past the end", Build(shortPalette), "ファイルが途中で切れています"},
      {"masks past the end", masksCut, "ファイルが途中で切れています"},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BitmapRead read = ReadBitmap(c.file);
    EXPECT_EQ(text::Cp932ToUtf8(read.problem), c.problem);
    EXPECT_TRUE(read.picture.pixels.empty());
  }
}

// A width of 0 with a huge row count holds nothing and must cost nothing.
TEST(BitmapReader, ReadsAnEmptyPictureOfManyRowsAtOnce) {
  const BitmapRead read = ReadBitmap(WithSize(Written(Picture(0, 0, {})), 0, INT32_MAX));
  ASSERT_EQ(read.problem, "");
  EXPECT_EQ(read.picture.width, 0);
  EXPECT_EQ(read.picture.height, INT32_MAX);
}

}  // namespace
}  // namespace wrenly::image
