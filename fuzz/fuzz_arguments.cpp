// Fuzzes the argument splitter and the quoted-text reader: any bytes end in arguments or an
// orderly fatal report, and the copying and the viewing splitter always agree.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/text/sjis.h"
#include "player/expr/arguments.h"

namespace {

class EndingErrorReport : public wrenly::ErrorReport {
 public:
  void ReportError(std::string_view, bool) override { throw wrenly::ProgramEnd{1}; }
};

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// Cuts the whole text with both splitters; each cut must take something off the text.
void CutCompletely(std::string_view input) {
  EndingErrorReport errors;
  std::string text(input);
  std::string_view view = wrenly::text::Visible(input);
  try {
    do {
      const std::size_t before = view.size();
      const std::string_view expected = wrenly::expr::NextArgument(view, errors);
      Check(wrenly::expr::NextArgument(text, errors) == expected);
      Check(text == view);
      Check(view.empty() || view.size() < before);
    } while (!view.empty());
  } catch (const wrenly::ProgramEnd&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CutCompletely(input);
  if (input.starts_with('"')) {
    EndingErrorReport errors;
    try {
      const std::string unquoted = wrenly::expr::UnquoteText(input, errors);
      Check(unquoted.size() <= input.size());
    } catch (const wrenly::ProgramEnd&) {
    }
  }
  return 0;
}
