// Input against real Wine windows: keys in both styles with their scan codes and extended flag,
// the layout's answers, the key state, the pointer and the mouse.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wine_test_support.h"

namespace wrenly::platform::win32::test {
namespace {

class Win32InputTest : public ::testing::Test {
 protected:
  Input& input() { return desktop.desktop->input(); }
  // A receiver that has the keyboard.
  void Focus(const Receiver& receiver) {
    ASSERT_NE(receiver.window(), nullptr);
    ASSERT_TRUE(desktop.desktop->windows().Activate(receiver.id()));
  }
  void Tap(int vk) {
    input().SendKey({vk, true});
    input().SendKey({vk, false});
  }

  TestDesktop desktop;
};

std::string KeyLine(const char* what, int vk, unsigned scan, bool extended) {
  return std::string(what) + " " + std::to_string(vk) + " " + std::to_string(scan) + " " +
         (extended ? "1" : "0");
}

// What the player gives passes through as it is, in either style: a plain key of the older style
// has no scan code, the extended keys carry the flag.
TEST_F(Win32InputTest, KeysArriveWithTheirScanCodesAndExtendedFlagInBothStyles) {
  Receiver receiver("keys", {100, 100, 500, 400});
  Focus(receiver);
  struct Case {
    InputStyle style;
    int vk;
    bool extended;
    unsigned scan;
  };
  const std::vector<Case> cases = {
      {InputStyle::KeyboardEvent, 'A', false, 0},
      {InputStyle::KeyboardEvent, VK_LEFT, true, input().KeyToScan(VK_LEFT)},
      {InputStyle::KeyboardEvent, VK_DELETE, true, input().KeyToScan(VK_DELETE)},
      {InputStyle::SendInput, 'A', false, input().KeyToScan('A')},
      {InputStyle::SendInput, VK_RIGHT, true, input().KeyToScan(VK_RIGHT)},
      {InputStyle::SendInput, VK_INSERT, true, input().KeyToScan(VK_INSERT)},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    input().SendKey({c.vk, true, c.extended, c.scan, c.style});
    input().SendKey({c.vk, false, c.extended, c.scan, c.style});
    expected.push_back(KeyLine("down", c.vk, c.scan, c.extended));
    expected.push_back(KeyLine("up", c.vk, c.scan, c.extended));
  }
  EXPECT_EQ(receiver.WaitLines("key", expected.size()), expected);
  EXPECT_EQ(receiver.Lines("char"), (std::vector<std::string>{"97", "97"}));  // the A key typed a
}

TEST_F(Win32InputTest, TheLayoutAnswersForCodePage932Bytes) {
  struct Case {
    unsigned char c;
    int key;
  };
  for (const Case c : {Case{'a', 'A'},
                       {'A', 0x100 | 'A'},
                       {'1', '1'},
                       {'!', 0x100 | '1'},
                       {' ', VK_SPACE},
                       {0x82, -1},     // a lead byte: half of a double-byte character
                       {0xB1, -1}}) {  // half-width katakana, which a US keyboard lacks
    EXPECT_EQ(input().CharToKey(c.c), c.key) << std::hex << int{c.c};
  }
  EXPECT_EQ(input().KeyToScan('A'), 0x1Eu);
  EXPECT_EQ(input().KeyToScan(VK_LEFT), 0x4Bu);
  EXPECT_EQ(input().KeyToScan(VK_DELETE), 0x53u);
  EXPECT_EQ(input().KeyToScan(256), 0u);
  EXPECT_EQ(input().KeyToScan(-1), 0u);
}

TEST_F(Win32InputTest, KeyStateFollowsTheKeysSent) {
  Receiver receiver("state", {100, 100, 500, 400});
  Focus(receiver);
  // When the X focus moves, as it does after an activation, Wine takes the key state afresh from
  // the X server, where no key of ours is down: the key goes down again until the state has it.
  EXPECT_TRUE(Eventually([&] {
    input().SendKey({VK_F11, true});
    return input().KeyDown(VK_F11);
  }));
  input().SendKey({VK_F11, false});
  EXPECT_TRUE(Eventually([&] { return !input().KeyDown(VK_F11); }));
  EXPECT_FALSE(input().KeyDown(300));
  const bool capsLock = input().KeyToggled(VK_CAPITAL);
  Tap(VK_CAPITAL);
  EXPECT_TRUE(Eventually([&] { return input().KeyToggled(VK_CAPITAL) != capsLock; }));
  Tap(VK_CAPITAL);
  EXPECT_TRUE(Eventually([&] { return input().KeyToggled(VK_CAPITAL) == capsLock; }));
}

// The clicks carry no position: they land where the pointer was put, in either style.
TEST_F(Win32InputTest, ClicksAndTheWheelLandWhereThePointerIs) {
  Receiver receiver("mouse", {100, 100, 500, 400});
  Focus(receiver);
  POINT client{50, 60};
  ClientToScreen(receiver.window(), &client);
  input().SetPointer({client.x, client.y});
  EXPECT_TRUE(Eventually([&] {
    const Point p = input().GetPointer();
    return p.x == client.x && p.y == client.y;
  }));
  const std::string at = std::to_string(client.x) + "," + std::to_string(client.y);
  input().SendMouse({mouse::kLeftDown, 0, 0, 0, InputStyle::KeyboardEvent});
  input().SendMouse({mouse::kLeftUp, 0, 0, 0, InputStyle::KeyboardEvent});
  input().SendMouse({mouse::kRightDown, 0, 0, 0, InputStyle::SendInput});
  input().SendMouse({mouse::kRightUp, 0, 0, 0, InputStyle::SendInput});
  input().SendMouse({mouse::kWheel, 0, 0, 120, InputStyle::KeyboardEvent});
  input().SendMouse({mouse::kWheel, 0, 0, -240, InputStyle::SendInput});
  EXPECT_EQ(receiver.WaitLines("button", 4),
            (std::vector<std::string>{"left down 50,60", "left up 50,60", "right down 50,60",
                                      "right up 50,60"}));
  EXPECT_EQ(receiver.WaitLines("wheel", 2), (std::vector<std::string>{"120 " + at, "-240 " + at}));
}

}  // namespace
}  // namespace wrenly::platform::win32::test
