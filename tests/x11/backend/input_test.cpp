// Input against the real server: the key state seen through raw events, the lock keys, the
// pointer, and the keymap followed when it changes.

#include <gtest/gtest.h>

#include <cstdlib>

#include "x11_test_client.h"

namespace wrenly::x11::test {
namespace {

class X11InputTest : public ::testing::Test {
 protected:
  void SetUp() override { desktop = Open(); }
  static std::unique_ptr<platform::Desktop> Open() {
    std::string why;
    auto desktop = OpenDesktop(why);
    EXPECT_NE(desktop, nullptr) << why;
    return desktop;
  }
  platform::Input& input() { return desktop->input(); }
  // The driver's turn between lines: what the session does before each of them.
  bool DownSoon(int vk, bool down) {
    return Eventually([&] {
      desktop->session().ProcessMessages();
      return input().KeyDown(vk) == down;
    });
  }

  std::unique_ptr<platform::Desktop> desktop;
  OtherClient other;
};

TEST_F(X11InputTest, KeysOfOtherClientsAreSeen) {
  struct Case {
    const char* keysym;
    int vk;
  };
  for (const Case c : {Case{"Escape", 0x1B},
                       {"F12", 0x7B},
                       {"Shift_R", 0x10},
                       {"Shift_R", 0xA1},
                       {"Control_L", 0x11},
                       {"q", 'Q'}}) {
    other.Key(c.keysym, true);
    EXPECT_TRUE(DownSoon(c.vk, true)) << std::hex << c.vk;
    other.Key(c.keysym, false);
    EXPECT_TRUE(DownSoon(c.vk, false)) << std::hex << c.vk;
  }
}

TEST_F(X11InputTest, MouseButtonsAreVirtualKeysOneTwoAndFour) {
  for (const auto& [button, vk] : {std::pair{1u, 1}, {3u, 2}, {2u, 4}}) {
    other.Button(button, true);
    EXPECT_TRUE(DownSoon(vk, true)) << vk;
    other.Button(button, false);
    EXPECT_TRUE(DownSoon(vk, false)) << vk;
  }
}

TEST_F(X11InputTest, OwnKeysAreSeenToo) {
  input().SendKey({0x7A, true});  // F11
  EXPECT_TRUE(DownSoon(0x7A, true));
  input().SendKey({0x7A, false});
  EXPECT_TRUE(DownSoon(0x7A, false));
}

// A long burst of our own keys goes out without raw events coming back; the state read after
// it still knows what is down, ours and the other client's.
TEST_F(X11InputTest, TheKeyStateStaysRightThroughALongBurst) {
  for (int i = 0; i < 100; ++i) {
    input().SendKey({'A', true});
    input().SendKey({'A', false});
  }
  input().SendKey({0x10, true});
  EXPECT_TRUE(DownSoon(0x10, true));
  EXPECT_FALSE(input().KeyDown('A'));
  other.Key("Escape", true);
  EXPECT_TRUE(DownSoon(0x1B, true));
  other.Key("Escape", false);
  EXPECT_TRUE(DownSoon(0x1B, false));
  input().SendKey({0x10, false});
  EXPECT_TRUE(DownSoon(0x10, false));
}

TEST_F(X11InputTest, AKeyHeldBeforeTheDesktopOpensIsDown) {
  other.Key("Escape", true);
  auto late = Open();
  EXPECT_TRUE(late->input().KeyDown(0x1B));
  other.Key("Escape", false);
}

// Num Lock: the Caps Lock key of the Japanese keymap needs Shift to lock.
TEST_F(X11InputTest, LockKeysToggle) {
  const bool before = input().KeyToggled(0x90);
  other.Tap("Num_Lock");
  EXPECT_TRUE(Eventually([&] { return input().KeyToggled(0x90) != before; }));
  other.Tap("Num_Lock");
  EXPECT_TRUE(Eventually([&] { return input().KeyToggled(0x90) == before; }));
  EXPECT_FALSE(input().KeyToggled('A'));
}

TEST_F(X11InputTest, ThePointerGoesWhereItIsPutAndStaysOnTheScreen) {
  input().SetPointer({123, 456});
  EXPECT_EQ(input().GetPointer().x, 123);
  EXPECT_EQ(input().GetPointer().y, 456);
  input().SetPointer({5000, -7});
  EXPECT_EQ(input().GetPointer().x, 1023);
  EXPECT_EQ(input().GetPointer().y, 0);
  input().SendMouse({platform::mouse::kMove, -23, 40});
  EXPECT_EQ(input().GetPointer().x, 1000);
  EXPECT_EQ(input().GetPointer().y, 40);
  input().SendMouse({platform::mouse::kMove | platform::mouse::kAbsolute, 32768, 16384});
  EXPECT_EQ(input().GetPointer().x, 512);
  EXPECT_EQ(input().GetPointer().y, 192);
}

TEST_F(X11InputTest, AHeldKeyIsReleasedWhenTheDesktopCloses) {
  input().SendKey({0x10, true});
  EXPECT_TRUE(DownSoon(0x10, true));
  desktop.reset();
  auto after = Open();
  EXPECT_FALSE(after->input().KeyDown(0x10));
}

// The keymap is read again when it changes, and the current group decides.
TEST_F(X11InputTest, KeymapAndGroupChangesAreFollowed) {
  if (Setting("WRENLY_TEST_LAYOUT") != "us") GTEST_SKIP() << "starts from the US keymap";
  EXPECT_EQ(input().CharToKey('@'), 0x132);  // Shift+2
  ASSERT_EQ(std::system("setxkbmap -model jp106 -layout jp"), 0);
  EXPECT_TRUE(Eventually([&] {
    desktop->session().ProcessMessages();
    return input().CharToKey('@') == 0xC0;
  }));
  ASSERT_EQ(std::system("setxkbmap -model pc105 -layout us,ru"), 0);
  EXPECT_TRUE(Eventually([&] {
    desktop->session().ProcessMessages();
    return input().CharToKey('@') == 0x132;
  }));
  other.LockGroup(1);  // Russian: no Latin letters, the same letter keys
  EXPECT_TRUE(Eventually([&] {
    desktop->session().ProcessMessages();
    return input().CharToKey('q') == -1;
  }));
  EXPECT_EQ(input().KeyToScan('Q'), 0x10u);
  other.LockGroup(0);
  ASSERT_EQ(std::system("setxkbmap -model pc105 -layout us"), 0);
}

}  // namespace
}  // namespace wrenly::x11::test
