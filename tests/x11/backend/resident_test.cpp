// Hotkeys as key grabs against the real server: a grabbed key arrives as the hotkey's event
// whatever lock is on, and a key the player holds already is refused.
#include "platform/resident.h"

#include <gtest/gtest.h>

#include <optional>

#include "x11_test_client.h"

namespace wrenly::x11::test {
namespace {

constexpr int kF5 = 0x74;
constexpr int kF6 = 0x75;
constexpr int kF7 = 0x76;

class X11ResidentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    desktop = OpenDesktop(why);
    ASSERT_NE(desktop, nullptr) << why;
  }
  platform::Resident& resident() { return desktop->resident(); }
  // The hotkey id the session hands over soon, as between macro lines.
  std::optional<int> HotkeySoon() {
    std::optional<int> id;
    Eventually([&] {
      desktop->session().ProcessMessages();
      const platform::Event event = desktop->session().PollEvent();
      if (event.kind == platform::EventKind::Hotkey) id = event.code;
      return id.has_value();
    });
    return id;
  }

  std::unique_ptr<platform::Desktop> desktop;
  OtherClient other;
};

TEST_F(X11ResidentTest, AGrabbedKeyIsItsHotkeyWhateverLockIsOn) {
  ASSERT_TRUE(resident().RegisterHotkey(123, platform::hotkey_mod::kControl, kF5));
  // Each lock toggled on in turn, then all off again: every combination the grabs cover.
  for (const char* lock : {"", "Caps_Lock", "Num_Lock", "Caps_Lock", "Num_Lock"}) {
    if (*lock != '\0') other.Tap(lock);
    other.Key("Control_L", true);
    other.Tap("F5");
    other.Key("Control_L", false);
    EXPECT_EQ(HotkeySoon(), 123) << "after toggling " << lock;
  }
  // F5 without Ctrl is not the hotkey: the next event is the one of F7, pressed after it.
  ASSERT_TRUE(resident().RegisterHotkey(124, 0, kF7));
  other.Tap("F5");
  other.Tap("F7");
  EXPECT_EQ(HotkeySoon(), 124);
  resident().UnregisterHotkey(123);
  resident().UnregisterHotkey(124);
}

// A key the keyboard lacks, and a combination that the keymap makes a console switch, which the
// server keeps for itself: each refused with its own reason, not as taken by another program.
TEST_F(X11ResidentTest, HotkeysThatCouldNeverFireAreRefusedWithTheirReason) {
  using Kind = platform::HotkeyOutcome::Kind;
  constexpr int kCtrlAlt = platform::hotkey_mod::kControl | platform::hotkey_mod::kAlt;
  constexpr int kF13 = 0x7C;  // the default keymap has no key for it
  const struct {
    int modifiers;
    int vk;
    Kind kind;
  } cases[] = {
      {kCtrlAlt, kF7, Kind::KeptBySystem}, {kCtrlAlt, 0x70, Kind::KeptBySystem},  // F1
      {0, kF13, Kind::NoSuchKey},          {platform::hotkey_mod::kControl, kF7, Kind::Registered},
      {kCtrlAlt, 0x41, Kind::Registered},  // A: Ctrl+Alt alone turns no key into an action
  };
  int id = 200;
  for (const auto& c : cases) {
    EXPECT_EQ(resident().RegisterHotkey(++id, c.modifiers, c.vk).kind, c.kind)
        << "vk " << c.vk << " modifiers " << c.modifiers;
    resident().UnregisterHotkey(id);
  }
}

TEST_F(X11ResidentTest, AKeyAndModifiersRegisteredAlreadyAreRefused) {
  ASSERT_TRUE(resident().RegisterHotkey(123, 0, kF6));
  EXPECT_FALSE(resident().RegisterHotkey(124, 0, kF6));
  EXPECT_TRUE(resident().RegisterHotkey(125, platform::hotkey_mod::kShift, kF6));
  resident().UnregisterHotkey(123);
  EXPECT_TRUE(resident().RegisterHotkey(126, 0, kF6));
  other.Tap("F6");
  EXPECT_EQ(HotkeySoon(), 126);
  resident().UnregisterHotkey(125);
  resident().UnregisterHotkey(126);
}

}  // namespace
}  // namespace wrenly::x11::test
