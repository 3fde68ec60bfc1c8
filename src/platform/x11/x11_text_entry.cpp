// Typing characters through spare keycodes, Ctrl+V, and the bell.
#include "platform/x11/x11_text_entry.h"

#include <X11/keysym.h>

#include <algorithm>
#include <map>

#include "common/text/encoding.h"

namespace wrenly::x11 {

namespace {

constexpr int kControl = 0x11;
constexpr int kKeyV = 0x56;

// Clients read a changed keymap when its notice reaches them, which may be after the keys that
// follow it; the keys' symbols must still be bound then. A client busy for longer than this
// would read the keys with the keymap put back.
constexpr std::uint32_t kRebindSettleMs = 50;

// The keysym of a Unicode character: Latin-1 as itself, line ends and tabs as their keys, the
// rest as the Unicode keysym.
KeySym KeysymOf(char32_t c) {
  switch (c) {
    case U'\r':
    case U'\n':
      return XK_Return;
    case U'\t':
      return XK_Tab;
    case U'\b':
      return XK_BackSpace;
    case 0x1B:
      return XK_Escape;
    default:
      break;
  }
  if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF)) return c;
  return 0x01000000 + c;
}

std::vector<KeySym> KeysymsOf(std::string_view cp932) {
  std::vector<KeySym> keysyms;
  for (const char16_t unit : text::Cp932ToUtf16(cp932)) {
    if (unit >= 0x20 || unit == '\r' || unit == '\n' || unit == '\t' || unit == '\b' ||
        unit == 0x1B) {
      keysyms.push_back(KeysymOf(unit));
    }
  }
  return keysyms;
}

}  // namespace

platform::Point X11TextEntry::CaretPosition() {
  const auto rect = windows_.WindowRect(windows_.Foreground());
  return rect ? platform::Point{rect->left, rect->top} : platform::Point{};
}

// The keycodes from the server's range that have no symbol at all.
std::vector<unsigned> X11TextEntry::SpareKeycodes() {
  std::vector<unsigned> spare;
  if (display_.lost()) return spare;
  int first = 0;
  int last = 0;
  XDisplayKeycodes(display_.get(), &first, &last);
  int perKey = 0;
  KeySym* map =
      XGetKeyboardMapping(display_.get(), static_cast<KeyCode>(first), last - first + 1, &perKey);
  if (map == nullptr) return spare;
  for (int keycode = first; keycode <= last; ++keycode) {
    const KeySym* syms = map + (keycode - first) * perKey;
    if (std::all_of(syms, syms + perKey, [](KeySym s) { return s == NoSymbol; })) {
      spare.push_back(static_cast<unsigned>(keycode));
    }
  }
  XFree(map);
  return spare;
}

// Binds the batch's symbols, types them in order, and unbinds them once the clients have had
// the time to see the binding.
void X11TextEntry::TypeBatch(const std::vector<KeySym>& keysyms,
                             const std::vector<unsigned>& spare) {
  std::map<KeySym, unsigned> bound;
  for (const KeySym keysym : keysyms) {
    if (bound.contains(keysym)) continue;
    const unsigned keycode = spare[bound.size()];
    KeySym both[2] = {keysym, keysym};  // the same with and without Shift
    XChangeKeyboardMapping(display_.get(), static_cast<int>(keycode), 2, both, 1);
    bound.emplace(keysym, keycode);
  }
  display_.Sync();
  for (const KeySym keysym : keysyms) input_.TapKeycode(bound[keysym]);
  display_.Flush();
  clock_.Sleep(kRebindSettleMs);
  for (const auto& [keysym, keycode] : bound) {
    KeySym none[2] = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(display_.get(), static_cast<int>(keycode), 2, none, 1);
  }
  display_.Sync();
}

void X11TextEntry::SendCharacters(platform::Point, std::string_view text, platform::CharMessages) {
  const std::vector<KeySym> keysyms = KeysymsOf(text);
  if (keysyms.empty() || display_.lost()) return;
  const std::vector<unsigned> spare = SpareKeycodes();
  if (spare.empty()) return;
  std::vector<KeySym> batch;
  std::map<KeySym, bool> inBatch;
  for (const KeySym keysym : keysyms) {
    if (!inBatch.contains(keysym) && inBatch.size() == spare.size()) {
      TypeBatch(batch, spare);
      batch.clear();
      inBatch.clear();
    }
    inBatch[keysym] = true;
    batch.push_back(keysym);
  }
  TypeBatch(batch, spare);
}

// X has no message that makes a window paste: the window is given the keyboard and Ctrl+V is
// typed into it.
void X11TextEntry::PasteAt(platform::Point at) {
  const platform::WindowId window = windows_.WindowAt(at);
  if (window != platform::kNoWindow && windows_.Foreground() != window) windows_.Activate(window);
  input_.SendKey({.vk = kControl, .down = true});
  input_.SendKey({.vk = kKeyV, .down = true});
  input_.SendKey({.vk = kKeyV, .down = false});
  input_.SendKey({.vk = kControl, .down = false});
  display_.Flush();
}

void X11Sound::StartBeep(std::uint32_t hertz, std::uint32_t ms) {
  if (display_.lost()) return;
  XKeyboardState before{};
  XGetKeyboardControl(display_.get(), &before);
  XKeyboardControl control{};
  control.bell_pitch = static_cast<int>(hertz);
  control.bell_duration = static_cast<int>(ms);
  XChangeKeyboardControl(display_.get(), KBBellPitch | KBBellDuration, &control);
  XBell(display_.get(), 0);
  control.bell_pitch = static_cast<int>(before.bell_pitch);
  control.bell_duration = static_cast<int>(before.bell_duration);
  XChangeKeyboardControl(display_.get(), KBBellPitch | KBBellDuration, &control);
  display_.Flush();
}

}  // namespace wrenly::x11
