// Reading Windows bitmaps: the headers first, every claimed size checked against the file, then
// the rows.
#include "common/image/bitmap_reader.h"

#include <array>
#include <cstdint>
#include <optional>

#include "common/text/encoding.h"

namespace wrenly::image {

namespace {

using platform::Colour;

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kCoreHeaderBytes = 12;    // the oldest header: 16-bit sizes, 3-byte palette
constexpr std::uint32_t kInfoHeaderBytes = 40;    // the common one; later ones only add to it
constexpr std::uint32_t kMaskedHeaderBytes = 52;  // from here on the masks are in the header
constexpr std::uint32_t kLargestHeaderBytes = 124;
constexpr std::uint32_t kPlain = 0;
constexpr std::uint32_t kRunLength8 = 1;
constexpr std::uint32_t kRunLength4 = 2;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

std::uint32_t Get16(std::string_view file, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(file[at]) |
                                    static_cast<unsigned char>(file[at + 1]) << 8);
}

std::uint32_t Get32(std::string_view file, std::size_t at) {
  return Get16(file, at) | Get16(file, at + 2) << 16;
}

Colour Rgb(unsigned red, unsigned green, unsigned blue) { return red | green << 8 | blue << 16; }

struct Masks {
  std::uint32_t red;
  std::uint32_t green;
  std::uint32_t blue;
};

// What the headers say, once every size in them has been found to fit the file.
struct Layout {
  std::int64_t width = 0;
  std::int64_t rows = 0;
  bool topDown = false;
  std::uint32_t bits = 0;
  Masks masks{};
  std::vector<Colour> palette;
  std::size_t pixelsAt = 0;
  std::size_t stride = 0;  // bytes from one row to the next
};

std::string Problem(std::string_view utf8) { return text::Sjis(utf8); }

std::string Problem(std::string_view utf8, std::int64_t number, std::string_view unit) {
  return text::Sjis(std::string(utf8) + "（" + std::to_string(number) + std::string(unit) + "）");
}

bool BitsReadable(std::uint32_t bits, bool core) {
  switch (bits) {
    case 1:
    case 4:
    case 8:
    case 24:
      return true;
    case 16:
    case 32:
      return !core;
    default:
      return false;
  }
}

// Width, height, depth and compression of the header that starts at byte 14.
std::string ReadHeader(std::string_view file, std::uint32_t headerBytes, Layout& layout,
                       std::uint32_t& compression) {
  const std::size_t at = kFileHeaderBytes + 4;
  const bool core = headerBytes == kCoreHeaderBytes;
  std::int64_t height = 0;
  if (core) {
    layout.width = Get16(file, at);
    height = Get16(file, at + 2);
    layout.bits = Get16(file, at + 6);
    compression = kPlain;
  } else {
    layout.width = static_cast<std::int32_t>(Get32(file, at));
    height = static_cast<std::int32_t>(Get32(file, at + 4));
    layout.bits = Get16(file, at + 10);
    compression = Get32(file, at + 12);
  }
  if (!BitsReadable(layout.bits, core)) {
    return Problem("この色数のビットマップは読めません", layout.bits, " ビット");
  }
  if (compression == kRunLength8 || compression == kRunLength4) {
    return Problem("ランレングス圧縮のビットマップは読めません");
  }
  const bool fields = compression == kBitFields || compression == kAlphaBitFields;
  if (compression != kPlain && !(fields && (layout.bits == 16 || layout.bits == 32))) {
    return Problem("この圧縮形式のビットマップは読めません", compression, "");
  }
  if (layout.width < 0 || height == INT32_MIN) return Problem("画像の幅または高さが不正です");
  layout.topDown = height < 0;
  layout.rows = height < 0 ? -height : height;
  if (layout.width * layout.rows > platform::kMaxImagePixels) {
    return text::Sjis("画像が大きすぎます（" + std::to_string(layout.width) + "×" +
                      std::to_string(layout.rows) + "）");
  }
  return {};
}

// The masks of 16 and 32 bits: inside a header of 52 bytes or more, else right after the header.
std::string ReadMasks(std::string_view file, std::uint32_t headerBytes, std::uint32_t compression,
                      Layout& layout, std::size_t& tableEnd) {
  if (compression == kPlain) {
    layout.masks = layout.bits == 16 ? Masks{0x7C00, 0x3E0, 0x1F} : Masks{0xFF0000, 0xFF00, 0xFF};
    return {};
  }
  const std::size_t at =
      headerBytes >= kMaskedHeaderBytes ? kFileHeaderBytes + kInfoHeaderBytes : tableEnd;
  if (headerBytes < kMaskedHeaderBytes) {
    tableEnd += compression == kAlphaBitFields ? 16 : 12;
    if (tableEnd > file.size()) return Problem("ファイルが途中で切れています");
  }
  layout.masks = {Get32(file, at), Get32(file, at + 4), Get32(file, at + 8)};
  return {};
}

std::string ReadPalette(std::string_view file, std::uint32_t headerBytes, Layout& layout,
                        std::size_t& tableEnd) {
  const bool core = headerBytes == kCoreHeaderBytes;
  const std::uint32_t used = core ? 0 : Get32(file, kFileHeaderBytes + 32);
  const std::uint32_t full = std::uint32_t{1} << layout.bits;
  // More entries than the indices can reach are of no use; a file that names more still holds
  // them before its pixels, which the offset of its pixels takes care of.
  const std::uint32_t count = used == 0 || used > full ? full : used;
  const std::size_t entryBytes = core ? 3 : 4;
  if (tableEnd + count * entryBytes > file.size()) return Problem("ファイルが途中で切れています");
  layout.palette.resize(full, 0);  // an index past the stored entries shows black
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t at = tableEnd + i * entryBytes;
    layout.palette[i] =
        Rgb(static_cast<unsigned char>(file[at + 2]), static_cast<unsigned char>(file[at + 1]),
            static_cast<unsigned char>(file[at]));
  }
  tableEnd += count * entryBytes;
  return {};
}

// Where the rows start and whether all of them are in the file. The last row may lack the
// padding that rounds rows to four bytes, as some writers leave it out.
std::string PlaceRows(std::string_view file, std::size_t offset, std::size_t tableEnd,
                      Layout& layout) {
  layout.pixelsAt = offset == 0 ? tableEnd : offset;
  const auto rowBits = static_cast<std::uint64_t>(layout.width) * layout.bits;
  layout.stride = static_cast<std::size_t>((rowBits + 31) / 32 * 4);
  const std::uint64_t lastRow = (rowBits + 7) / 8;
  const std::uint64_t needed =
      layout.rows == 0 ? 0 : layout.stride * static_cast<std::uint64_t>(layout.rows - 1) + lastRow;
  if (layout.pixelsAt > file.size() || needed > file.size() - layout.pixelsAt) {
    return Problem("ヘッダーの示す画素がファイルに収まりません");
  }
  return {};
}

std::string ReadLayout(std::string_view file, Layout& layout) {
  if (file.size() < kFileHeaderBytes + 4 || file[0] != 'B' || file[1] != 'M') {
    return Problem("ビットマップファイルではありません");
  }
  const std::uint32_t headerBytes = Get32(file, kFileHeaderBytes);
  if (headerBytes != kCoreHeaderBytes &&
      (headerBytes < kInfoHeaderBytes || headerBytes > kLargestHeaderBytes)) {
    return Problem("この形式のビットマップは読めません", headerBytes, " バイトのヘッダー");
  }
  if (kFileHeaderBytes + headerBytes > file.size()) return Problem("ファイルが途中で切れています");
  std::uint32_t compression = kPlain;
  if (std::string problem = ReadHeader(file, headerBytes, layout, compression); !problem.empty()) {
    return problem;
  }
  std::size_t tableEnd = kFileHeaderBytes + headerBytes;
  std::string problem;
  if (layout.bits <= 8) {
    problem = ReadPalette(file, headerBytes, layout, tableEnd);
  } else if (layout.bits != 24) {
    problem = ReadMasks(file, headerBytes, compression, layout, tableEnd);
  }
  if (!problem.empty()) return problem;
  return PlaceRows(file, Get32(file, 10), tableEnd, layout);
}

void ReadIndexedRow(const unsigned char* row, const Layout& layout, Colour* to) {
  const unsigned perByte = 8 / layout.bits;
  const unsigned mask = (1U << layout.bits) - 1;
  for (std::int64_t x = 0; x < layout.width; ++x) {
    const auto i = static_cast<std::size_t>(x);
    const unsigned shift = 8 - layout.bits * (static_cast<unsigned>(i % perByte) + 1);
    to[i] = layout.palette[row[i / perByte] >> shift & mask];
  }
}

void ReadPackedRow(const unsigned char* row, const Layout& layout, Colour* to) {
  const Masks& m = layout.masks;
  const std::size_t bytes = layout.bits / 8;
  for (std::size_t x = 0; x < static_cast<std::size_t>(layout.width); ++x, row += bytes) {
    const std::uint32_t p = bytes == 2
                                ? static_cast<std::uint32_t>(row[0] | row[1] << 8)
                                : static_cast<std::uint32_t>(row[0] | row[1] << 8 | row[2] << 16) |
                                      static_cast<std::uint32_t>(row[3]) << 24;
    to[x] = Rgb(platform::ChannelTo8Bits(p, m.red), platform::ChannelTo8Bits(p, m.green),
                platform::ChannelTo8Bits(p, m.blue));
  }
}

void ReadRow(const unsigned char* row, const Layout& layout, Colour* to) {
  if (layout.bits <= 8) return ReadIndexedRow(row, layout, to);
  if (layout.bits == 24) {
    for (std::size_t x = 0; x < static_cast<std::size_t>(layout.width); ++x, row += 3) {
      to[x] = Rgb(row[2], row[1], row[0]);
    }
    return;
  }
  ReadPackedRow(row, layout, to);
}

}  // namespace

BitmapRead ReadBitmap(std::string_view file) {
  BitmapRead read;
  Layout layout;
  read.problem = ReadLayout(file, layout);
  if (!read.problem.empty()) return read;
  platform::Image& picture = read.picture;
  picture.width = static_cast<int>(layout.width);
  picture.height = static_cast<int>(layout.rows);
  const auto width = static_cast<std::size_t>(layout.width);
  const auto rows = static_cast<std::size_t>(layout.rows);
  picture.pixels.resize(width * rows);
  if (width == 0) return read;  // its rows hold nothing, however many the header counts
  const auto* data = reinterpret_cast<const unsigned char*>(file.data()) + layout.pixelsAt;
  for (std::size_t r = 0; r < rows; ++r) {
    const std::size_t y = layout.topDown ? r : rows - 1 - r;
    ReadRow(data + r * layout.stride, layout, picture.pixels.data() + y * width);
  }
  return read;
}

}  // namespace wrenly::image
