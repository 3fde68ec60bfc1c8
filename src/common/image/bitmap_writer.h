// Pictures saved as Windows bitmap files of 24 bits per pixel, which every viewer opens.
#pragma once

#include <string>

#include "platform/image.h"

namespace wrenly::image {

// `file` becomes the whole file: headers, then the rows from the bottom up, each padded to four
// bytes. Its buffer is reused, as a whole screen's worth of fresh memory costs more than filling
// it.
void WriteBitmap(const platform::Image& picture, std::string& file);

}  // namespace wrenly::image
