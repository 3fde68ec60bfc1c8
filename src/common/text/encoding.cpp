// Code page 932 to and from UTF-8 and UTF-16, character by character through one table.
#include "common/text/encoding.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/text/sjis.h"

namespace wrenly::text {

namespace {

struct CodePair {
  std::uint16_t code;
  std::uint16_t unicode;
};

constexpr CodePair kDoubleByteTable[] = {
#include "common/text/cp932_table.inc"
};

// JIS-style code points that text from other systems carries for these CP932 characters.
constexpr CodePair kJisAliases[] = {{0x8160, 0x301C}, {0x8161, 0x2016}, {0x817C, 0x2212},
                                    {0x8191, 0x00A2}, {0x8192, 0x00A3}, {0x81CA, 0x00AC}};

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHalfWidthKatakanaFirst = 0xFF61;  // byte 0xA1
constexpr char32_t kHalfWidthKatakanaLast = 0xFF9F;   // byte 0xDF

char32_t DoubleByteToUnicode(std::uint16_t code) {
  const auto* end = std::end(kDoubleByteTable);
  const auto* it = std::lower_bound(std::begin(kDoubleByteTable), end, code,
                                    [](const CodePair& p, std::uint16_t c) { return p.code < c; });
  return it != end && it->code == code ? it->unicode : kReplacement;
}

// When several codes stand for one code point, the reverse direction takes the one Windows
// writes: ordinary and NEC rows first, then the IBM extension rows (0xFA-0xFC), and never the
// NEC-selected copies of the IBM rows (0xED-0xEE) while another code exists.
int ReverseRank(std::uint16_t code) {
  if (code >= 0xFA00) return 1;
  if (code >= 0xED00 && code < 0xEF00) return 2;
  return 0;
}

const std::vector<CodePair>& ReverseIndex() {
  static const std::vector<CodePair> index = [] {
    std::vector<CodePair> pairs(std::begin(kDoubleByteTable), std::end(kDoubleByteTable));
    pairs.insert(pairs.end(), std::begin(kJisAliases), std::end(kJisAliases));
    std::sort(pairs.begin(), pairs.end(), [](const CodePair& a, const CodePair& b) {
      if (a.unicode != b.unicode) return a.unicode < b.unicode;
      if (ReverseRank(a.code) != ReverseRank(b.code))
        return ReverseRank(a.code) < ReverseRank(b.code);
      return a.code < b.code;
    });
    pairs.erase(
        std::unique(pairs.begin(), pairs.end(),
                    [](const CodePair& a, const CodePair& b) { return a.unicode == b.unicode; }),
        pairs.end());
    return pairs;
  }();
  return index;
}

// Long texts (a clipboard's megabyte) convert through dense tables, made when the first such
// text comes: their pages cost less than the searches they spare. Short texts, which every run
// converts, search the pairs and touch no more memory.
constexpr std::size_t kDenseFrom = 64 * 1024;
constexpr std::uint16_t kFirstLeadCode = 0x8100;

const std::vector<char16_t>& DenseToUnicode() {
  static const std::vector<char16_t> table = [] {
    std::vector<char16_t> codes(0x10000 - kFirstLeadCode, static_cast<char16_t>(kReplacement));
    for (const CodePair& pair : kDoubleByteTable) {
      codes[pair.code - kFirstLeadCode] = static_cast<char16_t>(pair.unicode);
    }
    return codes;
  }();
  return table;
}

const std::vector<std::uint16_t>& DenseFromUnicode() {
  static const std::vector<std::uint16_t> table = [] {
    std::vector<std::uint16_t> codes(0x10000, 0);
    for (const CodePair& pair : ReverseIndex()) codes[pair.unicode] = pair.code;
    return codes;
  }();
  return table;
}

// False, appending nothing, when code page 932 has no code for the character.
bool TryAppendCp932(std::string& out, char32_t cp,
                    const std::vector<std::uint16_t>* dense = nullptr) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
    return true;
  }
  if (cp >= kHalfWidthKatakanaFirst && cp <= kHalfWidthKatakanaLast) {
    out.push_back(static_cast<char>(0xA1 + (cp - kHalfWidthKatakanaFirst)));
    return true;
  }
  std::uint16_t code = 0;
  if (dense != nullptr) {
    if (cp <= 0xFFFF) code = (*dense)[cp];
  } else {
    const auto& index = ReverseIndex();
    const auto it = std::lower_bound(index.begin(), index.end(), cp,
                                     [](const CodePair& p, char32_t c) { return p.unicode < c; });
    if (cp <= 0xFFFF && it != index.end() && it->unicode == cp) code = it->code;
  }
  if (code == 0) return false;
  out.push_back(static_cast<char>(code >> 8));
  out.push_back(static_cast<char>(code & 0xFF));
  return true;
}

void AppendCp932(std::string& out, char32_t cp, const std::vector<std::uint16_t>* dense = nullptr) {
  if (!TryAppendCp932(out, cp, dense)) out.push_back('?');
}

// Calls `emit` with the code point of each character and its bytes. A lead byte with any
// non-zero byte after it is one character, as everywhere in the system; a pair that has no code
// point, a lone lead byte and the bytes that are no character at all become U+FFFD.
template <typename Emit>
void DecodeCp932(std::string_view sjis, Emit emit) {
  const std::vector<char16_t>* dense = sjis.size() >= kDenseFrom ? &DenseToUnicode() : nullptr;
  for (std::size_t pos = 0; pos < sjis.size(); ++pos) {
    const auto b = static_cast<unsigned char>(sjis[pos]);
    if (b < 0x80) {
      emit(b, sjis.substr(pos, 1));
    } else if (b >= 0xA1 && b <= 0xDF) {
      emit(kHalfWidthKatakanaFirst + (b - 0xA1), sjis.substr(pos, 1));
    } else if (IsCp932LeadByte(b) && pos + 1 < sjis.size() && sjis[pos + 1] != '\0') {
      ++pos;
      const auto code = static_cast<std::uint16_t>(b << 8 | static_cast<unsigned char>(sjis[pos]));
      emit(dense != nullptr ? (*dense)[code - kFirstLeadCode] : DoubleByteToUnicode(code),
           sjis.substr(pos - 1, 2));
    } else {
      emit(kReplacement, sjis.substr(pos, 1));
    }
  }
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | cp >> 6));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | cp >> 12));
    out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The code point of a well-formed UTF-8 sequence at `pos` and its length; length 0 when the
// sequence is malformed (overlong forms, surrogates and values above U+10FFFF included).
struct Utf8Char {
  char32_t cp;
  std::size_t length;
};

Utf8Char DecodeUtf8(std::string_view s, std::size_t pos) {
  const auto b = static_cast<unsigned char>(s[pos]);
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if (b < 0x80) return {b, 1};
  if (b >= 0xC2 && b <= 0xDF) length = 2, cp = b & 0x1F, minimum = 0x80;
  if (b >= 0xE0 && b <= 0xEF) length = 3, cp = b & 0x0F, minimum = 0x800;
  if (b >= 0xF0 && b <= 0xF4) length = 4, cp = b & 0x07, minimum = 0x10000;
  if (length == 0 || pos + length > s.size()) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    const auto c = static_cast<unsigned char>(s[pos + i]);
    if ((c & 0xC0) != 0x80) return {0, 0};
    cp = cp << 6 | (c & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
  return {cp, length};
}

}  // namespace

std::string Cp932ToUtf8(std::string_view sjis) {
  std::string out;
  out.reserve(sjis.size() * 3 / 2);
  DecodeCp932(sjis, [&](char32_t cp, std::string_view) { AppendUtf8(out, cp); });
  return out;
}

std::string Cp932NameToUtf8(std::string_view sjis) {
  std::string out;
  out.reserve(sjis.size() * 3 / 2);
  DecodeCp932(sjis, [&](char32_t cp, std::string_view bytes) {
    if (cp == kReplacement) {
      out.append(bytes);
    } else {
      AppendUtf8(out, cp);
    }
  });
  return out;
}

std::u16string Cp932ToUtf16(std::string_view sjis) {
  std::u16string out;
  out.reserve(sjis.size());
  DecodeCp932(sjis,
              [&](char32_t cp, std::string_view) { out.push_back(static_cast<char16_t>(cp)); });
  return out;
}

std::string Utf8ToCp932(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  const std::vector<std::uint16_t>* dense =
      utf8.size() >= kDenseFrom ? &DenseFromUnicode() : nullptr;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Utf8Char c = DecodeUtf8(utf8, pos);
    if (c.length == 0) {
      out.push_back('?');
      ++pos;
    } else {
      AppendCp932(out, c.cp, dense);
      pos += c.length;
    }
  }
  return out;
}

ExactConversion Utf8ToCp932Exactly(std::string_view utf8) {
  ExactConversion result;
  result.text.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Utf8Char c = DecodeUtf8(utf8, pos);
    if (c.length == 0 || !TryAppendCp932(result.text, c.cp)) {
      result.failedAt = pos;
      return result;
    }
    pos += c.length;
  }
  return result;
}

bool IsUtf8(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();) {
    const Utf8Char c = DecodeUtf8(s, pos);
    if (c.length == 0) return false;
    pos += c.length;
  }
  return true;
}

std::string Utf8NameToCp932(std::string_view utf8) {
  ExactConversion converted = Utf8ToCp932Exactly(utf8);
  if (converted.failedAt != std::string_view::npos) return std::string(utf8);
  return std::move(converted.text);
}

std::string Utf16ToCp932(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size() * 2);
  for (std::size_t pos = 0; pos < utf16.size(); ++pos) {
    const char16_t unit = utf16[pos];
    const bool pair = unit >= 0xD800 && unit <= 0xDBFF && pos + 1 < utf16.size() &&
                      utf16[pos + 1] >= 0xDC00 && utf16[pos + 1] <= 0xDFFF;
    if (pair) ++pos;  // a character outside the BMP has no CP932 code
    const bool lone = !pair && unit >= 0xD800 && unit <= 0xDFFF;
    AppendCp932(out, pair || lone ? U'?' : unit);
  }
  return out;
}

}  // namespace wrenly::text
