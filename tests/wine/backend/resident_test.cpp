// The resident services on the Wine desktop: hotkeys pressed with injected input, the tray
// icon's messages, the absent joysticks and the idle wait's end on a request to stop.
//
// The tray's clicks are posted to the window as the shell posts them, so that every kind of
// click is seen (the player's group in wine_tests.py clicks the real icon in jwm's tray). Wine
// has no joystick, so the joystick cases see only the "not attached" side; the axis scaling is
// checked on its own.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/win32/desktop/win32_resident.h"
#include "platform/win32/desktop/winmm_joystick.h"
#include "wine_test_support.h"

namespace wrenly::platform::win32::test {
namespace {

constexpr int kNoEvent = 99;

// Key downs in order, then their ups in reverse, as one SendInput.
void Press(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (const bool up : {false, true}) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wVk = up ? keys[keys.size() - 1 - i] : keys[i];
      input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
      inputs.push_back(input);
    }
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

HWND ResidentWindow() {
  return FindWindowExW(HWND_MESSAGE, nullptr, kResidentWindowClass, nullptr);
}

class ResidentTest : public ::testing::Test {
 protected:
  ~ResidentTest() override { CloseHandle(stopEvent_); }

  // The next event, or a Stop with kNoEvent when none comes within ten seconds.
  Event NextEvent() {
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
      if (!Eventually([&] { return done.load(); })) Stop(kNoEvent);
    });
    const Event event = resident_.WaitEvent();
    done = true;
    watchdog.join();
    return event;
  }

  // As the console's handler does: the request, then the event that wakes the wait.
  void Stop(int exitCode) {
    request_.Request(exitCode);
    SetEvent(stopEvent_);
  }

  StopRequest request_;
  HANDLE stopEvent_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  Win32Session session_{request_};
  Win32Resident resident_{session_, stopEvent_};
};

struct HotkeyCase {
  int id;
  int modifiers;
  std::vector<WORD> keys;  // what the user presses
};

TEST_F(ResidentTest, EachHotkeyPressedArrivesWithItsId) {
  const std::vector<std::pair<HotkeyCase, int>> cases = {
      {{201, hotkey_mod::kControl | hotkey_mod::kShift, {VK_CONTROL, VK_SHIFT, VK_F10}}, VK_F10},
      // Ctrl with Alt: a lone Alt's release would put the focused window into its menu.
      {{202, hotkey_mod::kControl | hotkey_mod::kAlt, {VK_CONTROL, VK_MENU, VK_F11}}, VK_F11},
      {{203, 0, {VK_F9}}, VK_F9},
  };
  for (const auto& [key, vk] : cases)
    ASSERT_TRUE(resident_.RegisterHotkey(key.id, key.modifiers, vk));
  for (const auto& [key, vk] : cases) {
    Press(key.keys);
    const Event event = NextEvent();
    EXPECT_EQ(event.kind, EventKind::Hotkey) << key.id;
    EXPECT_EQ(event.code, key.id);
  }
}

// A key pressed without its modifiers, or after its hotkey went, is nobody's hotkey: the next
// event is the tray click posted after it.
TEST_F(ResidentTest, UnregisteredOrIncompleteKeysAreNoHotkeys) {
  ASSERT_TRUE(resident_.RegisterHotkey(301, hotkey_mod::kControl, VK_F8));
  ASSERT_TRUE(resident_.RegisterHotkey(302, 0, VK_F7));
  resident_.UnregisterHotkey(302);
  Press({VK_F8});
  Press({VK_F7});
  PostMessageW(ResidentWindow(), kTrayMessage, 1, WM_RBUTTONUP);
  EXPECT_EQ(NextEvent().kind, EventKind::TrayRightClick);
  // Freed, the key can be had again.
  EXPECT_TRUE(resident_.RegisterHotkey(303, 0, VK_F7));
}

TEST_F(ResidentTest, OnlyTheRightButtonOfTheTrayIconAsksToEnd) {
  ASSERT_TRUE(resident_.RegisterHotkey(401, hotkey_mod::kControl, VK_F6));  // makes the window
  const HWND window = ResidentWindow();
  ASSERT_NE(window, nullptr);
  for (const int mouse : {WM_LBUTTONUP, WM_MOUSEMOVE, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN}) {
    PostMessageW(window, kTrayMessage, 1, static_cast<LPARAM>(mouse));
  }
  PostMessageW(window, kTrayMessage, 1, WM_CONTEXTMENU);
  PostMessageW(window, kTrayMessage, 1, WM_RBUTTONUP);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(NextEvent().kind, EventKind::TrayRightClick) << i;
  Stop(130);
  EXPECT_EQ(NextEvent().code, 130);
}

// Whether the shell holds the resident window's icon: it modifies only an icon it holds.
bool TrayIconShown() {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = ResidentWindow();
  data.uID = kTrayIconId;
  return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

// Wine's explorer hosts the icons and hands them to the X tray. A new tip keeps the icon; the
// removal takes it away, and a second removal finds nothing to take.
TEST_F(ResidentTest, TheTrayIconComesChangesAndGoes) {
  EXPECT_FALSE(TrayIconShown());
  ASSERT_TRUE(resident_.AddTrayIcon("\x8f\xed\x92\x93 wrenly"));  // 常駐
  EXPECT_TRUE(TrayIconShown());
  resident_.SetTrayTip(std::string(63, 'x'));
  EXPECT_TRUE(TrayIconShown());
  resident_.RemoveTrayIcon();
  EXPECT_FALSE(TrayIconShown());
  resident_.RemoveTrayIcon();
  EXPECT_FALSE(TrayIconShown());
}

TEST_F(ResidentTest, AStopEndsTheIdleWait) {
  std::thread stopper([this] {
    Sleep(200);
    Stop(143);
  });
  const Event event = NextEvent();
  stopper.join();
  EXPECT_EQ(event.kind, EventKind::Stop);
  EXPECT_EQ(event.code, 143);
}

TEST_F(ResidentTest, WithoutAJoystickNothingIsReadOrCaptured) {
  for (const int which : {0, 1, 2, 3}) {
    EXPECT_FALSE(resident_.ReadJoystick(which)) << which;
    EXPECT_FALSE(resident_.CaptureJoystick(which)) << which;
    resident_.ReleaseJoystick(which);
  }
}

TEST(JoystickAxis, MapsTheDeviceRangeOntoTheLanguagesOwn) {
  struct Case {
    std::uint32_t position, low, high, expected;
  };
  for (const Case& c : std::vector<Case>{{0, 0, 65535, 0},
                                         {65535, 0, 65535, 65535},
                                         {32767, 0, 65535, 32767},
                                         {0, 0, 1023, 0},
                                         {1023, 0, 1023, 65535},
                                         {612, 100, 1124, 32767},
                                         {50, 100, 1124, 0},  // beyond the range: its end
                                         {5000, 100, 1124, 65535},
                                         {7, 10, 10, 32767}}) {  // no range: centred
    EXPECT_EQ(JoystickAxis(c.position, c.low, c.high), c.expected)
        << c.position << " in " << c.low << ".." << c.high;
  }
}

}  // namespace
}  // namespace wrenly::platform::win32::test
