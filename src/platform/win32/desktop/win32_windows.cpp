// Windows through user32, titles in UTF-16 converted to code page 932.
#include "platform/win32/desktop/win32_windows.h"

#include <windows.h>

#include "platform/win32/os/wide_text.h"

namespace wrenly::platform::win32 {

namespace {

// Where a window manager has the last word on the focus, as under Wine on X, the foreground
// follows an activation a moment later, and may pass through none on the way; a window that does
// not have the foreground after this long is taken as refused.
constexpr std::uint32_t kActivationWaitMs = 1000;
constexpr std::uint32_t kActivationPollMs = 5;
constexpr std::uint32_t kActivationRetryMs = 200;

HWND HandleOf(WindowId window) { return reinterpret_cast<HWND>(window); }
WindowId IdOf(HWND window) { return reinterpret_cast<WindowId>(window); }

void RaiseAndFocus(HWND window) {
  BringWindowToTop(window);
  SetForegroundWindow(window);
}

// The system lets a thread whose input is attached to that of the foreground window's thread
// take the foreground, as the user's own input would.
void BringToFrontAttached(HWND window) {
  const DWORD self = GetCurrentThreadId();
  const DWORD front = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
  if (front == self || front == 0) {
    RaiseAndFocus(window);
    return;
  }
  if (!AttachThreadInput(self, front, TRUE)) return;
  RaiseAndFocus(window);
  AttachThreadInput(self, front, FALSE);
}

// With the foreground lock's time-out at 0 the system hands over the foreground at once. The
// setting is the whole session's: it is changed only when it could be read, so that it can be
// put back, and it is neither saved nor announced, as no program acts on it.
void BringToFrontUnlocked(HWND window) {
  DWORD saved = 0;
  if (!SystemParametersInfoW(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &saved, 0)) return;
  SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, nullptr, 0);
  RaiseAndFocus(window);
  SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0,
                        reinterpret_cast<void*>(static_cast<std::uintptr_t>(saved)), 0);
}

// Restores a minimised window and raises one that has the foreground already; asks for the
// foreground by the attached input first, and by the lifted lock where that was not enough.
void Ask(HWND window) {
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  if (GetForegroundWindow() == window) {
    BringWindowToTop(window);
    return;
  }
  BringToFrontAttached(window);
  if (GetForegroundWindow() != window) BringToFrontUnlocked(window);
}

bool OwnedBy(HWND window, HWND owner) {
  for (HWND up = GetWindow(window, GW_OWNER); up != nullptr; up = GetWindow(up, GW_OWNER)) {
    if (up == owner) return true;
  }
  return false;
}

// A window above it in the z-order lies over part of it: one that shows, is not kept on top of
// all, and is not one of its own (a dialog of the window's stays above it).
bool Covered(HWND window) {
  RECT own{};
  if (!GetWindowRect(window, &own)) return false;
  for (HWND above = GetWindow(window, GW_HWNDPREV); above != nullptr;
       above = GetWindow(above, GW_HWNDPREV)) {
    if (!IsWindowVisible(above) || (GetWindowLongW(above, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0 ||
        OwnedBy(above, window)) {
      continue;
    }
    RECT theirs{};
    RECT both{};
    if (GetWindowRect(above, &theirs) && IntersectRect(&both, &own, &theirs)) return true;
  }
  return false;
}

}  // namespace

WindowId Win32Windows::Foreground() { return IdOf(GetForegroundWindow()); }

std::string Win32Windows::Title(WindowId window) {
  const HWND handle = HandleOf(window);
  const int length = GetWindowTextLengthW(handle);
  if (length <= 0) return {};
  std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(handle, title.data(), length + 1);
  title.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return SjisFromWide(title);
}

WindowId Win32Windows::FindByTitle(std::string_view title) {
  return IdOf(FindWindowW(nullptr, WideFromSjis(title).c_str()));
}

std::optional<Rect> Win32Windows::WindowRect(WindowId window) {
  RECT rect{};
  if (!GetWindowRect(HandleOf(window), &rect)) return std::nullopt;
  return Rect{rect.left, rect.top, rect.right, rect.bottom};
}

bool Win32Windows::Activate(WindowId id) {
  const HWND window = HandleOf(id);
  if (!IsWindow(window)) return false;
  Ask(window);
  return WaitUntilInFront(window);
}

// A window manager may pass over a request that crosses a focus change of its own, restore a
// window late, or hand it the foreground while another stays above it: the request is made again
// now and then while the wait lasts. A window that has the foreground counts as activated even
// if something still covers it when the wait ends.
bool Win32Windows::WaitUntilInFront(HWND window) {
  for (std::uint32_t waited = 0;; waited += kActivationPollMs) {
    const bool foreground = GetForegroundWindow() == window;
    if (foreground && !IsIconic(window) && !Covered(window)) return true;
    if (waited >= kActivationWaitMs || !IsWindow(window)) return foreground;
    if (waited > 0 && waited % kActivationRetryMs == 0) Ask(window);
    clock_.Sleep(kActivationPollMs);
  }
}

WindowId Win32Windows::WindowAt(Point p) {
  const HWND child = WindowFromPoint(POINT{p.x, p.y});
  if (child == nullptr || child == GetDesktopWindow()) return kNoWindow;
  return IdOf(GetAncestor(child, GA_ROOT));
}

}  // namespace wrenly::platform::win32
