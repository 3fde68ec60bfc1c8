// JPEG files through libjpeg-turbo, which reads our 0x00BBGGRR pixels in place: in memory they
// are the bytes red, green, blue and one unused.
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// After <cstdio>: the library's header uses FILE and size_t without including what declares them.
#include <jpeglib.h>

#include "common/text/encoding.h"
#include "platform/jpeg_encoder.h"

namespace wrenly::platform {

namespace {

// libjpeg's default answer to an error is to end the process; ours returns to the encoder.
// It also holds the output buffer, which libjpeg grows as it writes, so that a failure can free
// what had been written.
struct ErrorManager {
  jpeg_error_mgr manager;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX];
  unsigned char* buffer;
};

void ReturnToEncoder(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->back, 1);
}

// No object with a destructor may live here: a failure jumps out of the middle of it. Returns
// the encoded bytes in memory that libjpeg allocated, or nullptr with `errors.message` set.
unsigned char* Compress(const Image& picture, int quality, ErrorManager& errors,
                        unsigned long& size) {
  jpeg_compress_struct info;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = ReturnToEncoder;
  if (setjmp(errors.back) != 0) {
    jpeg_destroy_compress(&info);
    std::free(errors.buffer);
    return nullptr;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &errors.buffer, &size);
  info.image_width = static_cast<JDIMENSION>(picture.width);
  info.image_height = static_cast<JDIMENSION>(picture.height);
  info.input_components = 4;
  info.in_color_space = JCS_EXT_RGBX;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    const Colour* row = picture.pixels.data() + static_cast<std::size_t>(info.next_scanline) *
                                                    static_cast<std::size_t>(picture.width);
    JSAMPROW rows[1] = {reinterpret_cast<JSAMPROW>(const_cast<Colour*>(row))};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return errors.buffer;
}

}  // namespace

JpegFile EncodeJpeg(const Image& picture, int quality) {
  static_assert(sizeof(Colour) == 4 && std::endian::native == std::endian::little,
                "a pixel is the bytes red, green, blue and one unused");
  ErrorManager errors{};
  unsigned long size = 0;
  unsigned char* bytes = Compress(picture, quality, errors, size);
  JpegFile file;
  if (bytes == nullptr) {
    file.error = text::Utf8ToCp932(errors.message);
    return file;
  }
  file.bytes.assign(reinterpret_cast<const char*>(bytes), size);
  std::free(bytes);
  return file;
}

}  // namespace wrenly::platform
