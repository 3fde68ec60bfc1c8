// The language's image search done plainly: every offset column by column from the left, each
// column from the top, each pixel of the needle until the first that differs. The fast search
// must agree with it, and is timed beside it.
#pragma once

#include <optional>

#include "common/image/image_search.h"

namespace wrenly::image {

inline std::optional<platform::Point> PlainSearch(const platform::Image& haystack,
                                                  const platform::Image& needle) {
  if (needle.width > haystack.width || needle.height > haystack.height) return std::nullopt;
  if (needle.width == 0 || needle.height == 0) return platform::Point{0, 0};
  for (int x = 0; x <= haystack.width - needle.width; ++x) {
    for (int y = 0; y <= haystack.height - needle.height; ++y) {
      bool same = true;
      for (int i = 0; i < needle.width && same; ++i) {
        for (int j = 0; j < needle.height && same; ++j) {
          same = haystack.At(x + i, y + j) == needle.At(i, j);
        }
      }
      if (same) return platform::Point{x, y};
    }
  }
  return std::nullopt;
}

}  // namespace wrenly::image
