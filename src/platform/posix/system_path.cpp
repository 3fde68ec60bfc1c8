// Names converted at the edge between the player and the kernel.
#include "platform/posix/system_path.h"

#include "common/text/encoding.h"
#include "common/text/sjis.h"

namespace wrenly::platform::posix {

std::string SystemPath(std::string_view cp932) {
  std::string path(text::Visible(cp932));
  for (std::size_t pos = 0; pos < path.size(); pos += text::jCharLength(path, pos)) {
    if (path[pos] == '\\') path[pos] = '/';
  }
  return text::Cp932NameToUtf8(path);
}

std::string NameFromSystem(std::string_view bytes) { return text::Utf8NameToCp932(bytes); }

}  // namespace wrenly::platform::posix
