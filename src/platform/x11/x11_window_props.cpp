// Window properties, frames and the window tree; every read survives a window that vanishes.
#include "platform/x11/x11_window_props.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace wrenly::x11 {

namespace {

// Applications are rarely nested deeper than this inside their frames.
constexpr int kFrameDepth = 4;

// The children of a window, bottom first; empty when it has none or has gone.
std::vector<Window> Children(X11Display& display, Window window, Window* parent = nullptr) {
  Window root = None;
  Window up = None;
  Window* children = nullptr;
  unsigned count = 0;
  std::vector<Window> result;
  if (!display.lost() && XQueryTree(display.get(), window, &root, &up, &children, &count)) {
    result.assign(children, children + count);
    if (parent != nullptr) *parent = up;
  }
  if (children != nullptr) XFree(children);
  return result;
}

bool HasProperty(X11Display& display, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display.get(), window, property, 0, 0, False,
                                        AnyPropertyType, &type, &format, &items, &after, &data);
  if (data != nullptr) XFree(data);
  return status == Success && type != None;
}

Window FindClientBelow(X11Display& display, Window window, Atom wmState, int depth) {
  if (depth == 0) return None;
  for (Window child : Children(display, window)) {
    if (HasProperty(display, child, wmState)) return child;
    if (Window found = FindClientBelow(display, child, wmState, depth - 1)) return found;
  }
  return None;
}

std::string Utf8Property(X11Display& display, Window window) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom utf8 = display.Intern("UTF8_STRING");
  const int status = XGetWindowProperty(display.get(), window, display.Intern("_NET_WM_NAME"), 0,
                                        65536, False, utf8, &type, &format, &items, &after, &data);
  std::string text;
  if (status == Success && type == utf8 && format == 8 && data != nullptr) {
    text.assign(reinterpret_cast<const char*>(data), items);
  }
  if (data != nullptr) XFree(data);
  return text;
}

// WM_NAME may be Latin-1 (STRING), COMPOUND_TEXT or UTF-8; Xlib converts each to UTF-8.
std::string WmName(X11Display& display, Window window) {
  XTextProperty property{};
  if (!XGetWMName(display.get(), window, &property) || property.value == nullptr) return {};
  char** list = nullptr;
  int count = 0;
  std::string text;
  if (Xutf8TextPropertyToTextList(display.get(), &property, &list, &count) >= Success &&
      list != nullptr) {
    for (int i = 0; i < count; ++i) text += list[i];
    XFreeStringList(list);
  } else {
    text.assign(reinterpret_cast<const char*>(property.value), property.nitems);
  }
  XFree(property.value);
  return text;
}

}  // namespace

std::optional<std::vector<unsigned long>> LongProperty(X11Display& display, Window window,
                                                       Atom property, Atom type) {
  if (display.lost() || window == None) return std::nullopt;
  Atom actualType = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display.get(), window, property, 0, 1024, False, type,
                                        &actualType, &format, &items, &after, &data);
  std::optional<std::vector<unsigned long>> result;
  if (status == Success && actualType == type && format == 32) {
    // Xlib hands 32-bit items over as longs.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    result.emplace(values, values + items);
  }
  if (data != nullptr) XFree(data);
  return result;
}

std::string TitleUtf8(X11Display& display, Window window) {
  if (display.lost() || window == None) return {};
  std::string title = Utf8Property(display, window);
  return title.empty() ? WmName(display, window) : title;
}

Window ClientWindow(X11Display& display, Window window) {
  if (display.lost() || window == None) return None;
  const Atom wmState = display.Intern("WM_STATE");
  if (HasProperty(display, window, wmState)) return window;
  const Window below = FindClientBelow(display, window, wmState, kFrameDepth);
  return below != None ? below : window;
}

Window TopLevelAncestor(X11Display& display, Window window) {
  const Window root = display.root();
  while (window != None && window != root) {
    Window parent = None;
    Children(display, window, &parent);
    if (parent == None) return None;  // gone
    if (parent == root) return window;
    window = parent;
  }
  return None;
}

std::vector<Window> TopLevelsFrontToBack(X11Display& display) {
  std::vector<Window> windows = Children(display, display.root());
  return {windows.rbegin(), windows.rend()};
}

Window WindowManagerCheck(X11Display& display) {
  const Atom check = display.Intern("_NET_SUPPORTING_WM_CHECK");
  const auto fromRoot = LongProperty(display, display.root(), check, XA_WINDOW);
  if (!fromRoot || fromRoot->empty()) return None;
  const Window wm = (*fromRoot)[0];
  const auto fromWm = LongProperty(display, wm, check, XA_WINDOW);
  return fromWm && !fromWm->empty() && (*fromWm)[0] == wm ? wm : None;
}

}  // namespace wrenly::x11
