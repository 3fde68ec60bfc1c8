// Pictures saved as Windows bitmap files of 24 bits per pixel, which every viewer opens.
#pragma once

#include <string>

#include "platform/image.h"

namespace wrenly::image {

// The whole file: headers, then the rows from the bottom up, each padded to four bytes.
std::string WriteBitmap(const platform::Image& picture);

}  // namespace wrenly::image
