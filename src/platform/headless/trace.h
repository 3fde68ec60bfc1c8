// The headless desktop's event trace: one line per effect, in UTF-8 or in code page 932 bytes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace wrenly::headless {

enum class TraceEncoding { Utf8, Cp932 };

// "utf8" or "cp932", in any letter case.
std::optional<TraceEncoding> ParseTraceEncoding(std::string_view name);

struct TraceConfig {
  TraceEncoding encoding = TraceEncoding::Utf8;
  std::string file;  // empty: standard error
  // When set, every line (without its line end) goes here instead of a file: tests, embedding.
  std::function<void(std::string_view line)> sink;
};

// A code page 932 text as the trace shows it: in double quotes, with control characters, quotes
// and backslashes escaped, so that one effect always stays one line.
std::string QuoteTraceText(std::string_view cp932, TraceEncoding encoding);

class Trace {
 public:
  // The trace file (named in code page 932) is made through the operating-system layer's
  // `files`. nullptr with `error` set when it cannot be created.
  static std::unique_ptr<Trace> Open(TraceConfig config, platform::Files& files,
                                     std::string& error);
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  ~Trace() { Flush(); }

  // Keeps one line until the next flush; a long run of lines goes out in large blocks.
  void Write(std::string_view line);
  // Writes out the lines kept. The desktop flushes before every macro line, at every wait and
  // box, and before anything else goes to standard error, so that someone watching the trace
  // sees every line before the player stops to wait, and every end of the program through its
  // shutdown (a fatal report, a stop signal) loses nothing.
  void Flush();
  std::string Quote(std::string_view cp932) const { return QuoteTraceText(cp932, encoding_); }

 private:
  Trace(TraceConfig config, std::unique_ptr<platform::OpenFile> file);

  TraceEncoding encoding_;
  std::function<void(std::string_view)> sink_;
  std::unique_ptr<platform::OpenFile> file_;  // none: standard error
  std::string kept_;                          // lines not yet written out, each ending in "\n"
};

}  // namespace wrenly::headless
