// Windows through EWMH where a window manager offers it, through the bare X protocol where not.
#include "platform/x11/x11_windows.h"

#include <X11/Xatom.h>

#include "common/text/encoding.h"
#include "platform/x11/x11_window_props.h"

namespace wrenly::x11 {

namespace {

// Window managers act on an activation request in their own time; a window that is not in
// front after this long is taken as refused.
constexpr std::uint32_t kActivationWaitMs = 1000;
constexpr std::uint32_t kActivationPollMs = 5;

// The request comes from a pager, in EWMH terms: the user's own choice, which window managers
// honour without their focus-stealing prevention.
constexpr long kSourcePager = 2;

Window IdOf(platform::WindowId window) { return static_cast<Window>(window); }

}  // namespace

platform::WindowId X11Windows::Foreground() {
  if (display_.lost()) return platform::kNoWindow;
  if (WindowManagerCheck(display_) != None) {
    const platform::WindowId active = ActiveWindow();
    if (active != platform::kNoWindow) return active;
  }
  return FocusWindow();
}

platform::WindowId X11Windows::ActiveWindow() {
  const auto active =
      LongProperty(display_, display_.root(), display_.Intern("_NET_ACTIVE_WINDOW"), XA_WINDOW);
  if (!active || active->empty()) return platform::kNoWindow;
  return (*active)[0];
}

platform::WindowId X11Windows::FocusWindow() {
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display_.get(), &focus, &revert);
  if (focus == None || focus == PointerRoot || focus == display_.root()) {
    return platform::kNoWindow;
  }
  return ClientWindow(display_, TopLevelAncestor(display_, focus));
}

std::string X11Windows::Title(platform::WindowId window) {
  return text::Utf8ToCp932(TitleUtf8(display_, IdOf(window)));
}

platform::WindowId X11Windows::FindByTitle(std::string_view title) {
  for (const Window top : TopLevelsFrontToBack(display_)) {
    const Window client = ClientWindow(display_, top);
    if (Title(client) == title) return client;
  }
  display_.TakeError();  // windows that closed during the search
  return platform::kNoWindow;
}

std::optional<platform::Rect> X11Windows::WindowRect(platform::WindowId id) {
  const Window window = IdOf(id);
  XWindowAttributes attributes;
  if (display_.lost() || window == None ||
      !XGetWindowAttributes(display_.get(), window, &attributes)) {
    display_.TakeError();
    return std::nullopt;
  }
  int x = 0;
  int y = 0;
  Window child = None;
  XTranslateCoordinates(display_.get(), window, display_.root(), 0, 0, &x, &y, &child);
  const int border = attributes.border_width;
  platform::Rect rect{x - border, y - border, x + attributes.width + border,
                      y + attributes.height + border};
  const auto extents =
      LongProperty(display_, window, display_.Intern("_NET_FRAME_EXTENTS"), XA_CARDINAL);
  if (extents && extents->size() == 4) {  // left, right, top, bottom
    rect.left -= static_cast<int>((*extents)[0]);
    rect.right += static_cast<int>((*extents)[1]);
    rect.top -= static_cast<int>((*extents)[2]);
    rect.bottom += static_cast<int>((*extents)[3]);
  }
  return rect;
}

bool X11Windows::Activate(platform::WindowId id) {
  const Window window = IdOf(id);
  XWindowAttributes attributes;
  if (display_.lost() || window == None ||
      !XGetWindowAttributes(display_.get(), window, &attributes)) {
    display_.TakeError();
    return false;
  }
  // The attributes' answer came after every error of earlier requests: those are not ours.
  display_.TakeError();
  if (Foreground() == id) return true;
  if (WindowManagerCheck(display_) != None) {
    AskWindowManager(window);  // it restores a minimised window too
  } else {
    XRaiseWindow(display_.get(), window);
    XSetInputFocus(display_.get(), window, RevertToParent, own_.ServerTime());
    if (display_.SyncAndTakeError() != 0) return false;  // not viewable, or gone
  }
  return WaitUntilForeground(window);
}

void X11Windows::AskWindowManager(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = display_.Intern("_NET_ACTIVE_WINDOW");
  event.xclient.format = 32;
  event.xclient.data.l[0] = kSourcePager;
  // A current time of the server's, as a pager sends: window managers that keep programs from
  // stealing the focus refuse a request without one.
  event.xclient.data.l[1] = static_cast<long>(own_.ServerTime());
  event.xclient.data.l[2] = static_cast<long>(Foreground());
  XSendEvent(display_.get(), display_.root(), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  display_.Sent();
  display_.Flush();
}

bool X11Windows::WaitUntilForeground(Window window) {
  for (std::uint32_t waited = 0;; waited += kActivationPollMs) {
    if (Foreground() == window) return true;
    if (waited >= kActivationWaitMs || display_.lost()) return false;
    clock_.Sleep(kActivationPollMs);
  }
}

platform::WindowId X11Windows::WindowAt(platform::Point p) {
  if (display_.lost()) return platform::kNoWindow;
  int x = 0;
  int y = 0;
  Window top = None;
  XTranslateCoordinates(display_.get(), display_.root(), display_.root(), p.x, p.y, &x, &y, &top);
  return top == None ? platform::kNoWindow : ClientWindow(display_, top);
}

}  // namespace wrenly::x11
