// Extensions of file names, found by characters.
#include "player/core/file_names.h"

#include "common/text/sjis.h"

namespace wrenly::core {

std::string_view Extension(std::string_view name) {
  std::size_t dot = std::string_view::npos;
  for (std::size_t pos = 0; pos < name.size();) {
    const std::size_t length = text::jCharLength(name, pos);
    if (length == 1 && (name[pos] == '/' || name[pos] == '\\')) dot = std::string_view::npos;
    if (length == 1 && name[pos] == '.') dot = pos;
    pos += length == 0 ? 1 : length;
  }
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

std::string_view FileNameOf(std::string_view path) {
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < path.size();) {
    const std::size_t length = text::jCharLength(path, pos);
    if (length == 1 && (path[pos] == '/' || path[pos] == '\\')) start = pos + 1;
    pos += length == 0 ? 1 : length;
  }
  return path.substr(start);
}

std::string WithExtension(std::string_view name, std::string_view extension) {
  const std::string_view old = Extension(name);
  return std::string(name.substr(0, name.size() - old.size())).append(extension);
}

}  // namespace wrenly::core
