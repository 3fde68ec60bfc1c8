// The live keymap of the X server in its current group, as virtual keys see it.
#pragma once

#include <X11/XKBlib.h>

#include <memory>
#include <vector>

#include "platform/x11/keymap_table.h"
#include "platform/x11/x11_display.h"

namespace wrenly::x11 {

class X11Keymap {
 public:
  // Reads the keymap and the current group.
  explicit X11Keymap(X11Display& display);

  const KeymapTable& table() const { return table_; }
  // The keyboard was given another keymap (setxkbmap, a new device).
  void Reload();
  // The user switched to another group (layout).
  void SetGroup(int group);

 private:
  struct FreeKeyboard {
    void operator()(XkbDescPtr desc) const { XkbFreeKeyboard(desc, XkbAllComponentsMask, True); }
  };

  void Build();
  std::vector<KeyDescription> Describe() const;

  X11Display& display_;
  std::unique_ptr<XkbDescRec, FreeKeyboard> desc_;
  int group_ = 0;
  KeymapTable table_;
};

}  // namespace wrenly::x11
