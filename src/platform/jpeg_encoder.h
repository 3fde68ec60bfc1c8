// Pictures saved as JPEG files. Each system has one encoder, which CMake picks: libjpeg-turbo on
// Linux, the system's own imaging component on Windows.
#pragma once

#include <string>

#include "platform/image.h"

namespace wrenly::platform {

struct JpegFile {
  std::string bytes;  // the whole file; empty when it could not be made
  std::string error;  // why not, in code page 932
};

// `quality` is on libjpeg's scale, 1 (smallest file) to 100 (best picture).
JpegFile EncodeJpeg(const Image& picture, int quality);

}  // namespace wrenly::platform
