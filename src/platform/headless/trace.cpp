// The event trace: quoting of texts in either encoding, and lines kept and written out in blocks.
#include "platform/headless/trace.h"

#include <cstdio>
#include <utility>

#include "common/text/encoding.h"
#include "common/text/letter_case.h"
#include "common/text/sjis.h"

namespace wrenly::headless {

namespace {

bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

void AppendHexEscapes(std::string& out, std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += "\\x";
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
}

// A character of one or two bytes in the trace's encoding; bytes that are no character of code
// page 932 are shown escaped rather than as a replacement mark.
void AppendCharacter(std::string& out, std::string_view character, TraceEncoding encoding) {
  if (encoding == TraceEncoding::Cp932) {
    out += character;
    return;
  }
  const std::string utf8 = text::Cp932ToUtf8(character);
  if (utf8 == "\xEF\xBF\xBD") {  // U+FFFD
    AppendHexEscapes(out, character);
  } else {
    out += utf8;
  }
}

void AppendSingleByte(std::string& out, std::string_view byte, TraceEncoding encoding) {
  const auto b = static_cast<unsigned char>(byte[0]);
  switch (b) {
    case '\r':
      out += "\\r";
      return;
    case '\n':
      out += "\\n";
      return;
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    default:
      break;
  }
  // A lone lead byte is escaped too: raw, it would join the closing quote into one character.
  if (b < 0x20 || b == 0x7F || text::IsCp932LeadByte(b)) {
    AppendHexEscapes(out, byte);
  } else {
    AppendCharacter(out, byte, encoding);
  }
}

// A lead byte and the byte after it are one character, as everywhere in the system; a pair
// whose second byte cannot be a trail byte is shown as escaped bytes, since it would otherwise
// hide a line end or a quote.
void AppendDoubleByte(std::string& out, std::string_view pair, TraceEncoding encoding) {
  if (IsTrailByte(static_cast<unsigned char>(pair[1]))) {
    AppendCharacter(out, pair, encoding);
  } else {
    AppendHexEscapes(out, pair);
  }
}

}  // namespace

std::optional<TraceEncoding> ParseTraceEncoding(std::string_view name) {
  if (text::EqualsIgnoringCase(name, "utf8")) return TraceEncoding::Utf8;
  if (text::EqualsIgnoringCase(name, "cp932")) return TraceEncoding::Cp932;
  return std::nullopt;
}

std::string QuoteTraceText(std::string_view cp932, TraceEncoding encoding) {
  std::string out = "\"";
  for (std::size_t pos = 0; pos < cp932.size();) {
    const auto b = static_cast<unsigned char>(cp932[pos]);
    if (text::IsCp932LeadByte(b) && pos + 1 < cp932.size() && cp932[pos + 1] != '\0') {
      AppendDoubleByte(out, cp932.substr(pos, 2), encoding);
      pos += 2;
    } else {
      AppendSingleByte(out, cp932.substr(pos, 1), encoding);
      pos += 1;
    }
  }
  out += '"';
  return out;
}

std::unique_ptr<Trace> Trace::Open(TraceConfig config, platform::Files& files, std::string& error) {
  if (config.sink || config.file.empty()) {
    return std::unique_ptr<Trace>(new Trace(std::move(config), nullptr));
  }
  platform::FileOpening opening = files.Open(config.file, platform::FileMode::Write);
  if (!opening.file) {
    error = "cannot create the trace file \"" + text::Cp932ToUtf8(config.file) +
            "\": " + text::Cp932ToUtf8(opening.error);
    return nullptr;
  }
  return std::unique_ptr<Trace>(new Trace(std::move(config), std::move(opening.file)));
}

Trace::Trace(TraceConfig config, std::unique_ptr<platform::OpenFile> file)
    : encoding_(config.encoding), sink_(std::move(config.sink)), file_(std::move(file)) {}

void Trace::Write(std::string_view line) {
  if (sink_) {
    sink_(line);
    return;
  }
  // Beyond this the lines go out without waiting for the next flush: memory stays small however
  // long a single macro line traces, and each write is large.
  constexpr std::size_t kBlock = std::size_t{64} << 10;
  kept_ += line;
  kept_ += '\n';
  if (kept_.size() >= kBlock) Flush();
}

// Lines go out whole: a block always ends at the end of a line.
void Trace::Flush() {
  if (kept_.empty()) return;
  if (file_) {
    file_->Write(kept_);
  } else {
    std::fwrite(kept_.data(), 1, kept_.size(), stderr);
    std::fflush(stderr);
  }
  kept_.clear();
}

}  // namespace wrenly::headless
