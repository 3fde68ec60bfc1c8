// Reading the keymap with XKB: every key's keysyms in the current group and its name.
#include "platform/x11/x11_keymap.h"

#include <algorithm>
#include <cstring>

namespace wrenly::x11 {

namespace {

// The group a key shows when the keyboard is in `group`: keys with fewer groups wrap, clamp or
// redirect as their own setting says.
int EffectiveGroup(XkbDescPtr desc, int keycode, int group) {
  const int groups = XkbKeyNumGroups(desc, keycode);
  if (group < groups) return group;
  const unsigned char info = XkbKeyGroupInfo(desc, keycode);
  switch (XkbOutOfRangeGroupAction(info)) {
    case XkbClampIntoRange:
      return groups - 1;
    case XkbRedirectIntoRange: {
      const int redirected = XkbOutOfRangeGroupNumber(info);
      return redirected < groups ? redirected : 0;
    }
    default:
      return group % groups;
  }
}

std::string KeyName(XkbDescPtr desc, int keycode) {
  if (desc->names == nullptr || desc->names->keys == nullptr) return {};
  const char* name = desc->names->keys[keycode].name;
  return std::string(name, strnlen(name, XkbKeyNameLength));
}

}  // namespace

X11Keymap::X11Keymap(X11Display& display) : display_(display) {
  XkbStateRec state{};
  if (!display_.lost() && XkbGetState(display_.get(), XkbUseCoreKbd, &state) == Success) {
    group_ = state.group;
  }
  Reload();
}

// The keys' names are needed only where the keysyms leave a letter or digit without its key
// (layouts of other scripts); most keymaps are read without them.
void X11Keymap::Reload() {
  desc_.reset(display_.lost()
                  ? nullptr
                  : XkbGetMap(display_.get(), XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd));
  Build();
}

void X11Keymap::Build() {
  table_ = KeymapTable::Build(Describe());
  const bool named = desc_ && desc_->names != nullptr && desc_->names->keys != nullptr;
  if (desc_ && !named && !table_.HasEveryLetterAndDigit()) {
    XkbGetNames(display_.get(), XkbKeyNamesMask, desc_.get());
    table_ = KeymapTable::Build(Describe());
  }
}

void X11Keymap::SetGroup(int group) {
  if (group == group_) return;
  group_ = group;
  Build();
}

std::vector<KeyDescription> X11Keymap::Describe() const {
  std::vector<KeyDescription> keys;
  XkbDescPtr desc = desc_.get();
  if (desc == nullptr || desc->map == nullptr) return keys;
  keys.reserve(std::size_t{desc->max_key_code} - std::size_t{desc->min_key_code} + 1);
  for (int keycode = desc->min_key_code; keycode <= desc->max_key_code; ++keycode) {
    if (XkbKeyNumGroups(desc, keycode) == 0) continue;
    const int group = EffectiveGroup(desc, keycode, group_);
    const int width =
        std::min<int>(XkbKeyGroupWidth(desc, keycode, group), KeyDescription::kLevels);
    KeyDescription key{static_cast<unsigned>(keycode), KeyName(desc, keycode), {}};
    for (int level = 0; level < width; ++level) {
      key.levels.at(static_cast<std::size_t>(level)) = XkbKeySymEntry(desc, keycode, level, group);
    }
    keys.push_back(std::move(key));
  }
  return keys;
}

}  // namespace wrenly::x11
