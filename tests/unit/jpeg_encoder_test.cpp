// The JPEG encoder: its files decode to the picture within JPEG's loss, at the quality asked.
#include "platform/jpeg_encoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

// After <cstdio>: the library's header uses FILE and size_t without including what declares them.
#include <jpeglib.h>

namespace wrenly::platform {
namespace {

// The decoded pixels as 0x00BBGGRR.
Image Decode(const std::string& file) {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_RGBX;
  jpeg_start_decompress(&info);
  Image image;
  image.width = static_cast<int>(info.output_width);
  image.height = static_cast<int>(info.output_height);
  image.pixels.resize(static_cast<std::size_t>(image.width) *
                      static_cast<std::size_t>(image.height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row[1] = {
        reinterpret_cast<JSAMPROW>(image.pixels.data() + info.output_scanline * info.output_width)};
    jpeg_read_scanlines(&info, row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return image;
}

int Distance(Colour a, Colour b) {
  int largest = 0;
  for (int shift : {0, 8, 16}) {
    largest = std::max(largest, std::abs(static_cast<int>(a >> shift & 0xFF) -
                                         static_cast<int>(b >> shift & 0xFF)));
  }
  return largest;
}

// Blocks of flat colour, as screens show them, so that JPEG's loss stays small.
Image Blocks() {
  Image image;
  image.width = 64;
  image.height = 48;
  const Colour colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000, 0x808080};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.pixels.push_back(colours[(x / 16 + y / 16) % 6]);
  }
  return image;
}

TEST(JpegEncoder, DecodesToThePictureWithinASmallLoss) {
  const Image picture = Blocks();
  std::string file;
  ASSERT_EQ(EncodeJpeg(picture, 95, file), "");
  const Image decoded = Decode(file);
  ASSERT_EQ(decoded.width, picture.width);
  ASSERT_EQ(decoded.height, picture.height);
  int worst = 0;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    // Away from the edges of the blocks, where JPEG's blocks of 8 and halved colour blur.
    const int x = static_cast<int>(i) % picture.width;
    const int y = static_cast<int>(i) / picture.width;
    if (x % 16 < 4 || x % 16 > 11 || y % 16 < 4 || y % 16 > 11) continue;
    worst = std::max(worst, Distance(picture.pixels[i], decoded.pixels[i]));
  }
  EXPECT_LE(worst, 8);
}

// One buffer for all: a large file after a small one, and a small one after a large one.
TEST(JpegEncoder, MakesSmallerFilesAtLowerQualityInABufferUsedBefore) {
  const Image picture = Blocks();
  std::string file;
  ASSERT_EQ(EncodeJpeg(picture, 10, file), "");
  const std::size_t small = file.size();
  ASSERT_EQ(EncodeJpeg(picture, 100, file), "");
  EXPECT_LT(small, file.size());
  ASSERT_EQ(EncodeJpeg(picture, 10, file), "");
  EXPECT_EQ(file.size(), small);
  EXPECT_EQ(Decode(file).width, picture.width);
}

TEST(JpegEncoder, ReportsAPictureItCannotEncode) {
  std::string file = "old";
  EXPECT_NE(EncodeJpeg(Image{}, 80, file), "");
  EXPECT_TRUE(file.empty());
}

}  // namespace
}  // namespace wrenly::platform
