// searchgraph's search, the floor under it and the plain scan, on the cases of
// bench/image_search_bench.py: each haystack and needle a bitmap file, the milliseconds of one
// search, the median of the runs. The floor is one read of every pixel of the haystack; it runs
// alternately with the search, so that a busy machine weighs on both alike.
//
// image_search_bench RUNS HAYSTACK.bmp NEEDLE.bmp
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/image/bitmap_reader.h"
#include "common/image/image_search.h"
#include "plain_image_search.h"

namespace {

using wrenly::platform::Image;
using wrenly::platform::Point;

Image Load(const char* path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  wrenly::image::BitmapRead read = wrenly::image::ReadBitmap(bytes);
  if (!read.problem.empty()) {
    std::fprintf(stderr, "%s: not read\n", path);
    std::exit(1);
  }
  return std::move(read.picture);
}

double Ms(const std::function<std::optional<Point>()>& search, std::string& found) {
  const auto start = std::chrono::steady_clock::now();
  const std::optional<Point> at = search();
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  found = at ? std::to_string(at->x) + "," + std::to_string(at->y) : "False";
  return ms;
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Every pixel read once, as little done with it as the compiler lets stand.
std::optional<Point> ReadEveryPixel(const Image& haystack) {
  wrenly::platform::Colour all = 0;
  for (const wrenly::platform::Colour c : haystack.pixels) all |= c;
  if (all == 0x12345678) return Point{0, 0};
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const int runs = std::atoi(argv[1]);
  const Image haystack = Load(argv[2]);
  const Image needle = Load(argv[3]);
  std::string fast;
  std::string plain;
  std::string unused;
  std::vector<double> fastMs;
  std::vector<double> floorMs;
  for (int i = 0; i < runs; ++i) {
    fastMs.push_back(Ms([&] { return wrenly::image::FindImage(haystack, needle); }, fast));
    floorMs.push_back(Ms([&] { return ReadEveryPixel(haystack); }, unused));
  }
  // The plain scan takes long on the worst cases: a few runs tell its speed well enough.
  std::vector<double> plainMs;
  for (int i = 0; i < std::min(runs, 3); ++i) {
    plainMs.push_back(Ms([&] { return wrenly::image::PlainSearch(haystack, needle); }, plain));
  }
  std::printf("searchgraph %.2f %s plain %.2f %s floor %.2f\n", Median(fastMs), fast.c_str(),
              Median(plainMs), plain.c_str(), Median(floorMs));
  return fast == plain ? 0 : 1;
}
