// Fuzzes the INI reader and writer: any bytes as an INI file, indexed and edited. The reader and
// the writer must agree: a value set is the value read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/posix/ini_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wrenly::platform::posix;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const IniIndex index(text);
  index.Find("Options", "top");
  const std::string edited = SetIniValue(text, "Fuzz", "key", "v1");
  if (FindIniValue(edited, "fuzz", "KEY") != "v1") std::abort();
  const std::string again = SetIniValue(edited, "FUZZ", "Key", "\"v2\"");
  if (FindIniValue(again, "Fuzz", "key") != "v2") std::abort();
  return 0;
}
