// Streams over C stdio, made on first use: including the standard C++ stream objects would set
// up every locale facet at program start, which each one-shot run would pay for although only a
// box answered at the terminal reads or writes through them.
#include "platform/headless/standard_streams.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <streambuf>

namespace wrenly::headless {

namespace {

class StdioBuffer : public std::streambuf {
 public:
  explicit StdioBuffer(std::FILE* file) : file_(file) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    return std::fputc(c, file_) == EOF ? traits_type::eof() : c;
  }

  std::streamsize xsputn(const char* s, std::streamsize n) override {
    return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<std::size_t>(n), file_));
  }

  int sync() override { return std::fflush(file_) == 0 ? 0 : -1; }

 private:
  std::FILE* file_;
};

// What one read brings (a terminal gives a line a read) is kept for the reads after it.
class InputBuffer : public std::streambuf {
 public:
  explicit InputBuffer(std::unique_ptr<platform::OpenFile> file) : file_(std::move(file)) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const std::optional<std::size_t> count = file_->Read(bytes_, sizeof bytes_);
    if (!count || *count == 0) return traits_type::eof();
    setg(bytes_, bytes_, bytes_ + *count);
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::unique_ptr<platform::OpenFile> file_;
  char bytes_[4096];
};

}  // namespace

std::istream& StandardInput(platform::System& system) {
  static InputBuffer buffer(system.StandardInput());
  static std::istream stream(&buffer);
  return stream;
}

std::ostream& StandardError() {
  static StdioBuffer buffer(stderr);
  static std::ostream stream(&buffer);
  return stream;
}

}  // namespace wrenly::headless
