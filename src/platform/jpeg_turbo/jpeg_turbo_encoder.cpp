// JPEG files through libjpeg-turbo, which reads our 0x00BBGGRR pixels in place: in memory they
// are the bytes red, green, blue and one unused. The output goes into the caller's buffer.
#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <string>

// After <cstdio>: the library's header uses FILE and size_t without including what declares them.
#include <jpeglib.h>

#include "common/text/encoding.h"
#include "platform/jpeg_encoder.h"

namespace wrenly::platform {

namespace {

// libjpeg's default answer to an error is to end the process; ours returns to the encoder. The
// destination writes into the caller's string, growing it when libjpeg fills it.
struct Output {
  jpeg_error_mgr errors;
  jpeg_destination_mgr destination;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX];
  std::string* file;
};

Output& OutputOf(j_compress_ptr info) { return *static_cast<Output*>(info->client_data); }

void ReturnToEncoder(j_common_ptr info) {
  auto& output = *static_cast<Output*>(info->client_data);
  (*info->err->format_message)(info, output.message);
  std::longjmp(output.back, 1);
}

void PointAt(j_compress_ptr info, std::size_t used) {
  std::string& file = *OutputOf(info).file;
  info->dest->next_output_byte = reinterpret_cast<JOCTET*>(file.data() + used);
  info->dest->free_in_buffer = file.size() - used;
}

// A buffer kept from an earlier picture of the same size is nearly always large enough.
void Start(j_compress_ptr info) {
  std::string& file = *OutputOf(info).file;
  file.resize(std::max<std::size_t>(file.capacity(), 65536));
  PointAt(info, 0);
}

boolean Grow(j_compress_ptr info) {
  std::string& file = *OutputOf(info).file;
  const std::size_t used = file.size();
  file.resize(used * 2);
  PointAt(info, used);
  return TRUE;
}

void Finish(j_compress_ptr info) {
  std::string& file = *OutputOf(info).file;
  file.resize(file.size() - info->dest->free_in_buffer);
}

// No object with a destructor may be made here: a failure jumps out of the middle of it.
bool Compress(const Image& picture, int quality, Output& output) {
  jpeg_compress_struct info;
  info.err = jpeg_std_error(&output.errors);
  output.errors.error_exit = ReturnToEncoder;
  info.client_data = &output;
  if (setjmp(output.back) != 0) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  info.client_data = &output;
  output.destination.init_destination = Start;
  output.destination.empty_output_buffer = Grow;
  output.destination.term_destination = Finish;
  info.dest = &output.destination;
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
  return true;
}

}  // namespace

std::string EncodeJpeg(const Image& picture, int quality, std::string& file) {
  static_assert(sizeof(Colour) == 4 && std::endian::native == std::endian::little,
                "a pixel is the bytes red, green, blue and one unused");
  Output output{};
  output.file = &file;
  if (Compress(picture, quality, output)) return {};
  file.clear();
  return text::Utf8ToCp932(output.message);
}

}  // namespace wrenly::platform
