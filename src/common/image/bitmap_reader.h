// Windows bitmap files as users have them: 1, 4, 8, 16, 24 and 32 bits per pixel, palettes,
// bit-field masks, rows stored from the bottom up or from the top down. Run-length compressed
// files are refused. The bytes may come from anywhere, so every size a header claims is checked
// against the file before anything is allocated for it.
#pragma once

#include <string>
#include <string_view>

#include "platform/image.h"

namespace wrenly::image {

struct BitmapRead {
  platform::Image picture;
  std::string problem;  // why the file is not a bitmap this reader reads, code page 932; empty
                        // when it was read
};

BitmapRead ReadBitmap(std::string_view file);

}  // namespace wrenly::image
