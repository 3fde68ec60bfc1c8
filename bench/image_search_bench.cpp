// searchgraph's search and the plain scan, on the cases of bench/image_search_bench.py: each
// haystack and needle a bitmap file, the milliseconds of one search (the fastest of the runs, as
// the machine is shared).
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

double FastestMs(int runs, const std::function<std::optional<Point>()>& search,
                 std::string& found) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const std::optional<Point> at = search();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    found = at ? std::to_string(at->x) + "," + std::to_string(at->y) : "False";
  }
  std::sort(times.begin(), times.end());
  return times.front();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const int runs = std::atoi(argv[1]);
  const Image haystack = Load(argv[2]);
  const Image needle = Load(argv[3]);
  std::string fast;
  std::string plain;
  const double fastMs = FastestMs(
      runs, [&] { return wrenly::image::FindImage(haystack, needle); }, fast);
  // The plain scan takes long on the worst cases: a few runs tell its speed well enough.
  const double plainMs = FastestMs(
      std::min(runs, 3), [&] { return wrenly::image::PlainSearch(haystack, needle); }, plain);
  std::printf("searchgraph %.2f %s plain %.2f %s\n", fastMs, fast.c_str(), plainMs, plain.c_str());
  return fast == plain ? 0 : 1;
}
