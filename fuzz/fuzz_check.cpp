// Fuzzes the check mode: any bytes as a macro, which may include itself, checked whole.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "player/check/macro_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string contents(reinterpret_cast<const char*>(data), size);
  // Every name is the macro itself, so that INCLUDE lines go as deep as the loader lets them.
  const wrenly::check::ReadFile read = [&](std::string_view) {
    wrenly::platform::FileContents file;
    file.exists = file.read = true;
    file.bytes = contents;
    return file;
  };
  wrenly::check::CheckMacro("m", read, wrenly::core::MacroEncoding::Guess);
  return 0;
}
