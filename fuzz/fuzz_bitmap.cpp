// The bitmap reader on bytes from anywhere: it must read or refuse them, never crash, never take
// memory beyond what the file can fill, and a picture it reads must survive being written again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/image/bitmap_reader.h"
#include "common/image/bitmap_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wrenly;
  const image::BitmapRead read =
      image::ReadBitmap(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.problem.empty()) {
    if (!read.picture.pixels.empty()) std::abort();
    return 0;
  }
  // One pixel of 32 bits for each bit of the file at the most (a 1-bit picture).
  if (read.picture.pixels.size() > size * 8) std::abort();
  std::string file;
  image::WriteBitmap(read.picture, file);
  const image::BitmapRead again = image::ReadBitmap(file);
  if (!again.problem.empty() || again.picture.pixels != read.picture.pixels) std::abort();
  return 0;
}
