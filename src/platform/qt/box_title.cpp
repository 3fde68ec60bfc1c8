// A message box's caption as the title of a Qt window.
#include "platform/qt/box_title.h"

#include "common/text/encoding.h"

namespace wrenly::qt {

std::string BoxTitle(std::string_view cp932) {
  const std::string caption = text::Cp932ToUtf8(cp932);
  constexpr std::string_view kMarker = "[*]";
  std::string title;
  title.reserve(caption.size());
  for (std::size_t at = 0;;) {
    const std::size_t marker = caption.find(kMarker, at);
    title.append(caption, at, marker - at);
    if (marker == std::string::npos) return title;
    title += "[*][*]";
    at = marker + kMarker.size();
  }
}

}  // namespace wrenly::qt
