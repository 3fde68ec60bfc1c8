// The virtual keys of the live keymap agree with the Windows layouts that the headless desktop
// models: the same key for every character, the same scan codes.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "platform/headless/keyboard_layouts.h"
#include "x11_test_client.h"

namespace wrenly::x11::test {
namespace {

std::string Hex(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%x", value & 0xFFFF);
  return buffer;
}

// Characters whose key differs, and why. On the Japanese keymap of X the tilde is also Shift+0
// (a key that comes first in keycode order), where Windows answers Shift with the caret key.
const std::set<unsigned char>& Differences(const std::string& layout) {
  static const std::set<unsigned char> none;
  static const std::set<unsigned char> jp = {'~'};
  return layout == "jp" ? jp : none;
}

TEST(X11Keymap, EveryCharacterHasTheKeyWindowsGivesIt) {
  const std::string layout = Setting("WRENLY_TEST_LAYOUT");
  auto windows = headless::MakeKeyboardLayout(layout);
  ASSERT_NE(windows, nullptr) << "WRENLY_TEST_LAYOUT is " << layout;
  std::string why;
  auto desktop = OpenDesktop(why);
  ASSERT_NE(desktop, nullptr) << why;
  platform::Input& input = desktop->input();
  for (int c = 0; c < 256; ++c) {
    const auto ch = static_cast<unsigned char>(c);
    if (Differences(layout).count(ch)) continue;
    EXPECT_EQ(Hex(input.CharToKey(ch)), Hex(windows->CharToKey(ch)))
        << "character 0x" << std::hex << c << " '" << (c >= 0x20 && c < 0x7F ? ch : '?') << "' on "
        << layout;
  }
}

TEST(X11Keymap, ScanCodesAreThoseOfWindows) {
  const std::string layout = Setting("WRENLY_TEST_LAYOUT");
  auto windows = headless::MakeKeyboardLayout(layout);
  ASSERT_NE(windows, nullptr);
  std::string why;
  auto desktop = OpenDesktop(why);
  ASSERT_NE(desktop, nullptr) << why;
  platform::Input& input = desktop->input();
  // Every key both keyboards have. The X keymap lacks some (F13 and up), and has some the
  // Windows keyboard lacks (the Japanese input keys are in the US keymap, too).
  std::set<int> compared;
  for (int vk = 1; vk < 256; ++vk) {
    const unsigned x11 = input.KeyToScan(vk);
    if (x11 == 0 || windows->KeyToScan(vk) == 0) continue;
    compared.insert(vk);
    EXPECT_EQ(Hex(static_cast<int>(x11)), Hex(static_cast<int>(windows->KeyToScan(vk))))
        << "virtual key " << Hex(vk) << " on " << layout;
  }
  // Keys of every keyboard, so that a side that gives no scan code compares nothing and fails.
  std::set<int> everywhere = {0x08, 0x09, 0x0D, 0x1B, 0x20, 0x25, 0x26, 0x27, 0x28};
  for (int vk = 'A'; vk <= 'Z'; ++vk) everywhere.insert(vk);
  for (int vk = '0'; vk <= '9'; ++vk) everywhere.insert(vk);
  for (int vk = 0x70; vk <= 0x7B; ++vk) everywhere.insert(vk);  // F1 to F12
  for (const int vk : everywhere) {
    EXPECT_TRUE(compared.count(vk))
        << "virtual key " << Hex(vk) << " has no scan code on " << layout << " on one side or both";
  }
  EXPECT_EQ(input.KeyToScan('A'), 0x1Eu);
  EXPECT_EQ(input.KeyToScan(0x0D), 0x1Cu);
}

}  // namespace
}  // namespace wrenly::x11::test
