// Notices on standard error through C stdio: the standard C++ streams would set up every locale
// facet when the program starts, a cost each one-shot run would pay although it seldom has
// anything to say.
#include "platform/dialog_rules/notices.h"

#include <cstdio>

namespace wrenly::dialog_rules {

Notices NoticesOnStandardError() {
  return [](std::string_view notice) {
    std::fwrite(notice.data(), 1, notice.size(), stderr);
    std::fflush(stderr);
  };
}

}  // namespace wrenly::dialog_rules
