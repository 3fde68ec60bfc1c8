// Reading window properties and finding the application's window inside a window manager's frame.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/x11/x11_display.h"

namespace wrenly::x11 {

// The 32-bit items of a property of the given type (XA_WINDOW, XA_CARDINAL, XA_ATOM);
// nullopt when the window lacks it or has gone.
std::optional<std::vector<unsigned long>> LongProperty(X11Display& display, Window window,
                                                       Atom property, Atom type);

// The title as UTF-8: _NET_WM_NAME, else WM_NAME in whatever encoding it is; empty when none.
std::string TitleUtf8(X11Display& display, Window window);

// The window a user sees as the application's: the window itself or the first window below it
// that carries WM_STATE (a window manager puts the application inside a frame of its own);
// without a window manager, the window itself.
Window ClientWindow(X11Display& display, Window window);

// The child of the root window that holds `window`; None when the window has gone.
Window TopLevelAncestor(X11Display& display, Window window);

// The children of the root window, front first.
std::vector<Window> TopLevelsFrontToBack(X11Display& display);

// The window manager that announces itself (_NET_SUPPORTING_WM_CHECK), or None.
Window WindowManagerCheck(X11Display& display);

}  // namespace wrenly::x11
