// Pictures saved as JPEG files. Each system has one encoder, which CMake picks: libjpeg-turbo on
// Linux, the system's own imaging component on Windows.
#pragma once

#include <string>

#include "platform/image.h"

namespace wrenly::platform {

// `file` becomes the whole file, its buffer reused (a whole screen's worth of fresh memory costs
// more than the encoding). `quality` is on libjpeg's scale, 1 (smallest file) to 100 (best
// picture). Empty when encoded; otherwise why not, in code page 932.
std::string EncodeJpeg(const Image& picture, int quality, std::string& file);

}  // namespace wrenly::platform
