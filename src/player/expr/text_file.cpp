// Text files through the player's own buffers.
#include "player/expr/text_file.h"

#include <cstring>

namespace wrenly::expr {

namespace {

// Reads and writes in blocks of this size: large enough that the system calls cost little per
// line, small enough that a shutdown writes out little.
constexpr std::size_t kBlock = 64 * 1024;

constexpr char kCtrlZ = '\x1a';

}  // namespace

TextFile::TextFile(std::unique_ptr<platform::OpenFile> file, platform::FileMode mode,
                   std::string name)
    : file_(std::move(file)), mode_(mode), name_(std::move(name)) {
  if (!ForReading()) buffer_.reserve(kBlock);
}

TextFile::~TextFile() { Close(); }

bool TextFile::Fill() {
  buffer_.resize(kBlock);
  next_ = 0;
  const std::optional<std::size_t> count = file_->Read(buffer_.data(), kBlock);
  buffer_.resize(count.value_or(0));
  if (count == 0) atEnd_ = true;
  return count.has_value();
}

std::optional<int> TextFile::Peek() {
  while (!atEnd_) {
    if (next_ == buffer_.size() && !Fill()) return std::nullopt;
    if (next_ == buffer_.size()) continue;  // Fill found the end
    if (lineFeedMayFollow_) {
      lineFeedMayFollow_ = false;
      if (buffer_[next_] == '\n') {
        ++next_;
        continue;
      }
    }
    if (buffer_[next_] == kCtrlZ) {
      atEnd_ = true;
      break;
    }
    return static_cast<unsigned char>(buffer_[next_]);
  }
  return -1;
}

bool TextFile::ReadLine(std::string& line) {
  line.clear();
  while (true) {
    const std::optional<int> next = Peek();
    if (!next) return false;
    if (*next < 0) return true;
    // The rest of the line in this block: up to a carriage return or a Ctrl-Z.
    const char* begin = buffer_.data() + next_;
    const std::size_t left = buffer_.size() - next_;
    const void* cr = std::memchr(begin, '\r', left);
    const std::size_t upToCr =
        cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - begin) : left;
    const void* ctrlZ = std::memchr(begin, kCtrlZ, upToCr);
    const std::size_t length =
        ctrlZ ? static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - begin) : upToCr;
    line.append(begin, length);
    next_ += length;
    if (ctrlZ) {
      atEnd_ = true;
      return true;
    }
    if (cr) {
      ++next_;
      lineFeedMayFollow_ = true;
      return true;
    }
  }
}

std::optional<bool> TextFile::AtEnd() {
  const std::optional<int> next = Peek();
  if (!next) return std::nullopt;
  return *next < 0;
}

bool TextFile::WriteLine(std::string_view text) {
  buffer_.append(text).append("\r\n");
  return buffer_.size() < kBlock || Flush();
}

bool TextFile::Flush() {
  const bool written = file_->Write(buffer_);
  buffer_.clear();
  return written;
}

bool TextFile::Close() {
  if (closed_) return true;
  closed_ = true;
  const bool flushed = ForReading() || Flush();
  return file_->Close() && flushed;
}

}  // namespace wrenly::expr
