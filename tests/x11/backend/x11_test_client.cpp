// The backend tests' own X clients: windows to find and activate, keys pressed from outside.
#include "x11_test_client.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/native_desktop.h"
#include "platform/native_system.h"

namespace wrenly::x11::test {

namespace {

bool HasProperty(Display* display, Window window, const char* name) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 0, False,
                     AnyPropertyType, &type, &format, &items, &after, &data);
  if (data != nullptr) XFree(data);
  return type != None;
}

bool Viewable(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

}  // namespace

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool UnderWindowManager() { return Setting("WRENLY_TEST_WM") == "jwm"; }

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::unique_ptr<platform::Desktop> OpenDesktop(std::string& why) {
  static const std::unique_ptr<platform::System> system = platform::MakeNativeSystem();
  platform::NoNativeDesktop absence;
  auto desktop = platform::OpenNativeDesktop(*system, absence);
  why = absence.why;
  return desktop;
}

struct TestWindow::Connection {
  Display* display = XOpenDisplay(nullptr);
  Window window = None;
};

TestWindow::TestWindow(std::string_view titleUtf8, int x, int y, unsigned width, unsigned height,
                       unsigned long rgb)
    : connection_(std::make_unique<Connection>()) {
  Display* display = connection_->display;
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), x, y, width, height, 0, 0, rgb);
  connection_->window = window;
  const std::string title(titleUtf8);
  Xutf8SetWMProperties(display, window, title.c_str(), title.c_str(), nullptr, 0, nullptr, nullptr,
                       nullptr);
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()),
                  static_cast<int>(title.size()));
  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  hints.x = x;
  hints.y = y;
  hints.width = static_cast<int>(width);
  hints.height = static_cast<int>(height);
  XSetWMNormalHints(display, window, &hints);
  XSync(display, False);
}

TestWindow::~TestWindow() {
  Destroy();
  XCloseDisplay(connection_->display);
}

platform::WindowId TestWindow::id() const { return connection_->window; }

bool TestWindow::Show() {
  Display* display = connection_->display;
  const Window window = connection_->window;
  XMapRaised(display, window);
  XSync(display, False);
  return Eventually([&] {
    const bool framed = !UnderWindowManager() || HasProperty(display, window, "_NET_FRAME_EXTENTS");
    return Viewable(display, window) && framed;
  });
}

void TestWindow::Destroy() {
  if (connection_->window == None) return;
  XDestroyWindow(connection_->display, connection_->window);
  XSync(connection_->display, False);
  connection_->window = None;
}

bool TestWindow::Iconify() {
  Display* display = connection_->display;
  XIconifyWindow(display, connection_->window, DefaultScreen(display));
  XSync(display, False);
  return Eventually([&] { return !Viewable(display, connection_->window); });
}

platform::Rect TestWindow::Frame() const {
  Display* display = connection_->display;
  for (Window w = connection_->window;;) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, w, &root, &parent, &children, &count)) return {};
    if (children != nullptr) XFree(children);
    if (parent == root) {
      XWindowAttributes a;
      XGetWindowAttributes(display, w, &a);
      const int outer = 2 * a.border_width;
      return {a.x, a.y, a.x + a.width + outer, a.y + a.height + outer};
    }
    w = parent;
  }
}

struct OtherClient::Connection {
  Display* display = XOpenDisplay(nullptr);
};

OtherClient::OtherClient() : connection_(std::make_unique<Connection>()) {}

OtherClient::~OtherClient() { XCloseDisplay(connection_->display); }

void OtherClient::Key(const char* keysym, bool down) {
  Display* display = connection_->display;
  XTestFakeKeyEvent(display, XKeysymToKeycode(display, XStringToKeysym(keysym)), down, CurrentTime);
  XSync(display, False);
}

void OtherClient::Tap(const char* keysym) {
  Key(keysym, true);
  Key(keysym, false);
}

void OtherClient::Button(unsigned button, bool down) {
  XTestFakeButtonEvent(connection_->display, button, down, CurrentTime);
  XSync(connection_->display, False);
}

void OtherClient::FocusNothing() {
  XSetInputFocus(connection_->display, PointerRoot, RevertToPointerRoot, CurrentTime);
  XSync(connection_->display, False);
}

void OtherClient::LockGroup(int group) {
  XkbLockGroup(connection_->display, XkbUseCoreKbd, static_cast<unsigned>(group));
  XSync(connection_->display, False);
}

}  // namespace wrenly::x11::test
