// The caret's screen position.
#include "player/expr/caret.h"

namespace wrenly::expr {

platform::Point CaretScreenPosition(platform::Desktop& desktop) {
  desktop.session().ProcessMessages();
  return desktop.textEntry().CaretPosition();
}

}  // namespace wrenly::expr
