// Image search against a plain scan in the language's order, on pictures the test makes.
#include "common/image/image_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "plain_image_search.h"

namespace wrenly::image {
namespace {

using platform::Colour;
using platform::Image;
using platform::Point;

Image Flat(int width, int height, Colour colour) {
  Image image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour);
  return image;
}

Colour& At(Image& image, int x, int y) {
  return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                      static_cast<std::size_t>(x)];
}

Image Noise(int width, int height, unsigned seed, Colour colours) {
  std::mt19937 random(seed);
  Image image = Flat(width, height, 0);
  for (Colour& c : image.pixels) c = static_cast<Colour>(random() % colours);
  return image;
}

Image Cut(const Image& from, int left, int top, int width, int height) {
  Image part = Flat(width, height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) At(part, x, y) = from.At(left + x, top + y);
  }
  return part;
}

void Put(Image& into, const Image& part, int left, int top) {
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) At(into, left + x, top + y) = part.At(x, y);
  }
}

std::string Show(const std::optional<Point>& p) {
  return p ? std::to_string(p->x) + "," + std::to_string(p->y) : "False";
}

struct SearchCase {
  std::string name;
  Image haystack;
  Image needle;
  std::string expected;
};

std::vector<SearchCase> Cases() {
  std::vector<SearchCase> cases;
  const Image noise = Noise(61, 47, 1, 0x1000000);
  cases.push_back({"first offset", noise, Cut(noise, 0, 0, 8, 6), "0,0"});
  cases.push_back({"last offset", noise, Cut(noise, 53, 41, 8, 6), "53,41"});
  cases.push_back({"the whole haystack", noise, noise, "0,0"});
  cases.push_back({"one pixel", noise, Cut(noise, 30, 20, 1, 1), ""});
  cases.push_back({"no match in noise", noise, Noise(8, 6, 2, 0x1000000), "False"});

  // The leftmost column wins over a higher row further right.
  Image twice = Flat(40, 30, 0x111111);
  const Image mark = Noise(5, 4, 3, 0x1000000);
  Put(twice, mark, 20, 0);
  Put(twice, mark, 7, 25);
  cases.push_back({"leftmost column first", twice, mark, "7,25"});
  Put(twice, mark, 7, 3);
  cases.push_back({"then the topmost row", twice, mark, "7,3"});

  // Overlapping repeats: a pattern of period 3 matches at every third offset both ways.
  Image stripes = Flat(50, 50, 0);
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 50; ++x) At(stripes, x, y) = static_cast<Colour>((x + 2 * y) % 3);
  }
  cases.push_back({"overlapping repeats", stripes, Cut(stripes, 5, 4, 9, 9), "0,2"});

  // A flat haystack that matches the needle at every offset but for its last pixel.
  const Image flat = Flat(64, 48, 0xABCDEF);
  Image almost = Flat(16, 12, 0xABCDEF);
  At(almost, 15, 11) = 0x123456;
  cases.push_back({"flat, last pixel differs", flat, almost, "False"});
  Image flatWithOne = flat;
  At(flatWithOne, 63, 47) = 0x123456;
  cases.push_back({"flat, last pixel only at the end", flatWithOne, almost, "48,36"});

  // The search looks first for the needle's rarest colour where it would lie: a rare pixel
  // inside the needle, next to the haystack's edges.
  Image rareInside = Flat(16, 12, 0xABCDEF);
  At(rareInside, 9, 4) = 0x123456;
  Image flatWithInside = flat;
  Put(flatWithInside, rareInside, 48, 36);
  cases.push_back({"flat, a rare pixel inside the needle", flatWithInside, rareInside, "48,36"});

  // The rarest colour is common in the haystack: on a checkerboard every other offset has it,
  // and each such offset differs only in the needle's last row.
  Image board = Flat(64, 48, 0);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) At(board, x, y) = (x + y) % 2 == 1 ? 0xC86432 : 0;
  }
  Image boardNeedle = Cut(board, 0, 0, 16, 12);
  At(boardNeedle, 8, 11) = At(boardNeedle, 8, 11) == 0 ? 0xC86432 : 0;
  cases.push_back({"a common rarest colour, no match", board, boardNeedle, "False"});
  Image boardWithOne = board;
  Put(boardWithOne, boardNeedle, 40, 30);
  Put(boardWithOne, boardNeedle, 41, 2);
  cases.push_back({"a common rarest colour, two matches", boardWithOne, boardNeedle, "40,30"});

  // A needle too large to count every colour of: its one odd pixel lies between those counted.
  const Image wide = Flat(200, 150, 0x445566);
  Image oddUncounted = Flat(100, 100, 0x445566);
  At(oddUncounted, 99, 99) = 0x010203;
  cases.push_back({"an odd pixel left out of the count", wide, oddUncounted, "False"});
  Image wideWithOne = wide;
  Put(wideWithOne, oddUncounted, 100, 50);
  cases.push_back(
      {"an odd pixel left out of the count, found", wideWithOne, oddUncounted, "100,50"});

  cases.push_back({"needle wider", noise, Flat(62, 1, 0), "False"});
  cases.push_back({"needle taller", noise, Flat(1, 48, 0), "False"});
  cases.push_back({"width 0", noise, Flat(0, 5, 0), "0,0"});
  cases.push_back({"height 0", noise, Flat(5, 0, 0), "0,0"});
  cases.push_back({"width 0 but taller", noise, Flat(0, 48, 0), "False"});
  cases.push_back({"both empty", Flat(0, 0, 0), Flat(0, 0, 0), "0,0"});
  cases.push_back({"empty haystack", Flat(0, 0, 0), Flat(1, 1, 0), "False"});
  return cases;
}

TEST(FindImage, GivesThePlainScansFirstMatch) {
  for (const SearchCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::string reference = Show(PlainSearch(c.haystack, c.needle));
    if (!c.expected.empty()) {
      EXPECT_EQ(reference, c.expected) << "the case itself is wrong";
    }
    EXPECT_EQ(Show(FindImage(c.haystack, c.needle)), reference);
  }
}

// Few colours make many partial and whole matches, wherever the needle is cut from.
TEST(FindImage, AgreesWithThePlainScanOnPicturesOfFewColours) {
  std::mt19937 random(7);
  for (unsigned seed = 0; seed < 200; ++seed) {
    const Image haystack = Noise(30, 20, seed, 2 + seed % 3);
    const int width = 1 + static_cast<int>(random() % 6);
    const int height = 1 + static_cast<int>(random() % 6);
    const Image needle = Cut(haystack, static_cast<int>(random() % 25),
                             static_cast<int>(random() % 15), width, height);
    ASSERT_EQ(Show(FindImage(haystack, needle)), Show(PlainSearch(haystack, needle))) << seed;
  }
}

}  // namespace
}  // namespace wrenly::image
