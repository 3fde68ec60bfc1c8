// Which virtual-key codes the recorder watches, and how each kind of change becomes a line.
#pragma once

namespace wrenly::recorder {

enum class KeyGroup {
  None,      // never recorded: codes no key reports, and the toggle keys of the input method
  Button,    // 1, 2, 4: a press records a click with its position
  Modifier,  // 16, 17, 18: both the press and the release are recorded
  Key,       // every other watched key: the press is recorded
};

KeyGroup GroupOf(int code);

}  // namespace wrenly::recorder
