// Width conversion from our own tables of code page 932, the same on every platform.
#include "player/expr/width_conversion.h"

#include <array>
#include <cstdint>
#include <unordered_map>

#include "common/text/sjis.h"

namespace wrenly::expr {
namespace {

using Code = std::uint16_t;  // lead byte * 256 + trail byte

constexpr unsigned char kVoicedMark = 0xDE;      // ﾞ
constexpr unsigned char kSemiVoicedMark = 0xDF;  // ﾟ
constexpr Code kVu = 0x8394;                     // ヴ, from ｳﾞ

struct SymbolPair {
  char ascii;
  Code full;
};

// The backslash has no full-width partner here: code page 932 shows that byte as the yen sign,
// and the platform's mapping leaves it (and the full-width yen and backslash) alone.
constexpr SymbolPair kSymbols[] = {
    {' ', 0x8140}, {'!', 0x8149},  {'"', 0xFA57}, {'#', 0x8194}, {'$', 0x8190}, {'%', 0x8193},
    {'&', 0x8195}, {'\'', 0xFA56}, {'(', 0x8169}, {')', 0x816A}, {'*', 0x8196}, {'+', 0x817B},
    {',', 0x8143}, {'-', 0x817C},  {'.', 0x8144}, {'/', 0x815E}, {':', 0x8146}, {';', 0x8147},
    {'<', 0x8183}, {'=', 0x8181},  {'>', 0x8184}, {'?', 0x8148}, {'@', 0x8197}, {'[', 0x816D},
    {']', 0x816E}, {'^', 0x814F},  {'_', 0x8151}, {'`', 0x814D}, {'{', 0x816F}, {'|', 0x8162},
    {'}', 0x8170}, {'~', 0x8160},
};

// Further full-width characters that narrow to a symbol: the typographic quotes, the other
// code of each full-width quote, and the hyphen.
constexpr SymbolPair kNarrowOnly[] = {
    {'"', 0x8167},  {'"', 0x8168},  {'"', 0xEEFC}, {'\'', 0x8165},
    {'\'', 0x8166}, {'\'', 0xEEFB}, {'-', 0x815D},
};

// Half-width katakana and punctuation, 0xA1 (｡) to 0xDF (ﾟ), in byte order.
constexpr std::array<Code, 0xDF - 0xA1 + 1> kKana = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340, 0x8342,  // ｡｢｣､･ｦｧｨ
    0x8344, 0x8346, 0x8348, 0x8383, 0x8385, 0x8387, 0x8362, 0x815B,  // ｩｪｫｬｭｮｯｰ
    0x8341, 0x8343, 0x8345, 0x8347, 0x8349, 0x834A, 0x834C, 0x834E,  // ｱｲｳｴｵｶｷｸ
    0x8350, 0x8352, 0x8354, 0x8356, 0x8358, 0x835A, 0x835C, 0x835E,  // ｹｺｻｼｽｾｿﾀ
    0x8360, 0x8363, 0x8365, 0x8367, 0x8369, 0x836A, 0x836B, 0x836C,  // ﾁﾂﾃﾄﾅﾆﾇﾈ
    0x836D, 0x836E, 0x8371, 0x8374, 0x8377, 0x837A, 0x837D, 0x837E,  // ﾉﾊﾋﾌﾍﾎﾏﾐ
    0x8380, 0x8381, 0x8382, 0x8384, 0x8386, 0x8388, 0x8389, 0x838A,  // ﾑﾒﾓﾔﾕﾖﾗﾘ
    0x838B, 0x838C, 0x838D, 0x838F, 0x8393, 0x814A, 0x814B,          // ﾙﾚﾛﾜﾝﾞﾟ
};

bool IsKana(unsigned char b) { return b >= 0xA1 && b <= 0xDF; }
Code KanaCode(unsigned char b) { return kKana[b - 0xA1]; }

// ｶ to ﾄ and ﾊ to ﾎ have voiced forms right after them in the full-width table; ﾊ to ﾎ also
// semi-voiced forms after those.
bool HasVoiced(unsigned char b) { return (b >= 0xB6 && b <= 0xC4) || (b >= 0xCA && b <= 0xCE); }
bool HasSemiVoiced(unsigned char b) { return b >= 0xCA && b <= 0xCE; }

// 0 when the byte has no full-width form.
Code FullOfAscii(unsigned char b) {
  if (b >= '0' && b <= '9') return static_cast<Code>(0x824F + (b - '0'));
  if (b >= 'A' && b <= 'Z') return static_cast<Code>(0x8260 + (b - 'A'));
  if (b >= 'a' && b <= 'z') return static_cast<Code>(0x8281 + (b - 'a'));
  for (const SymbolPair& pair : kSymbols) {
    if (static_cast<unsigned char>(pair.ascii) == b) return pair.full;
  }
  return 0;
}

void AppendCode(std::string& out, Code code) {
  out.push_back(static_cast<char>(code >> 8));
  out.push_back(static_cast<char>(code & 0xFF));
}

// Every full-width character that has a half-width form, with that form (one or two bytes).
const std::unordered_map<Code, std::string>& NarrowForms() {
  static const auto forms = [] {
    std::unordered_map<Code, std::string> built;
    for (unsigned b = 0x20; b <= 0x7E; ++b) {
      if (const Code full = FullOfAscii(static_cast<unsigned char>(b))) {
        built.emplace(full, std::string(1, static_cast<char>(b)));
      }
    }
    for (const SymbolPair& pair : kNarrowOnly) built.emplace(pair.full, std::string(1, pair.ascii));
    for (unsigned b = 0xA1; b <= 0xDF; ++b) {
      const auto half = static_cast<unsigned char>(b);
      const std::string single(1, static_cast<char>(half));
      built.emplace(KanaCode(half), single);
      if (HasVoiced(half))
        built.emplace(KanaCode(half) + 1, single + static_cast<char>(kVoicedMark));
      if (HasSemiVoiced(half)) {
        built.emplace(KanaCode(half) + 2, single + static_cast<char>(kSemiVoicedMark));
      }
    }
    built.emplace(kVu, std::string("\xB3\xDE"));
    return built;
  }();
  return forms;
}

// The full-width form of the half-width katakana at pos, joined with a mark after it when
// code page 932 has the combined character; gives the number of bytes used.
std::size_t AppendFullKana(std::string& out, std::string_view s, std::size_t pos) {
  const auto b = static_cast<unsigned char>(s[pos]);
  const auto next = pos + 1 < s.size() ? static_cast<unsigned char>(s[pos + 1]) : 0;
  if (next == kVoicedMark && b == 0xB3) {
    AppendCode(out, kVu);
    return 2;
  }
  if (next == kVoicedMark && HasVoiced(b)) {
    AppendCode(out, KanaCode(b) + 1);
    return 2;
  }
  if (next == kSemiVoicedMark && HasSemiVoiced(b)) {
    AppendCode(out, KanaCode(b) + 2);
    return 2;
  }
  AppendCode(out, KanaCode(b));
  return 1;
}

}  // namespace

std::string ToHalfWidth(std::string_view s) {
  s = text::Visible(s);
  const auto& forms = NarrowForms();
  std::string out;
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t length = text::jCharLength(s, pos);
    const auto found =
        length == 2 ? forms.find(static_cast<Code>(text::jCharCodeAt(s, pos))) : forms.end();
    if (found != forms.end()) {
      out += found->second;
    } else {
      out.append(s.substr(pos, length));
    }
    pos += length;
  }
  return out;
}

std::string ToFullWidth(std::string_view s) {
  s = text::Visible(s);
  std::string out;
  out.reserve(s.size() * 2);
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t length = text::jCharLength(s, pos);
    const auto b = static_cast<unsigned char>(s[pos]);
    if (length == 2) {
      out.append(s.substr(pos, 2));
    } else if (IsKana(b)) {
      pos += AppendFullKana(out, s, pos);
      continue;
    } else if (const Code full = FullOfAscii(b)) {
      AppendCode(out, full);
    } else {
      out.push_back(static_cast<char>(b));
    }
    pos += length;
  }
  return out;
}

}  // namespace wrenly::expr
