// Message boxes on the Wine desktop: answered with keys from outside, their texts in Japanese,
// and closed by a request to stop.
//
// A box whose caption ends in " / " and key names is answered by the harness (wine_tests.py),
// which finds it on the X server by its caption and presses those keys; no other box is touched
// from outside.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "common/text/encoding.h"
#include "wine_test_support.h"

namespace wrenly::platform::win32::test {
namespace {

using text::Sjis;

std::wstring Wide(const std::string& cp932) {
  const std::u16string utf16 = text::Cp932ToUtf16(cp932);
  return {utf16.begin(), utf16.end()};
}

// Watches from another thread for the box of a caption while the test's thread shows it, reads
// its texts, and acts on it once. A box is found by its caption before its controls exist; it is
// shown once they do.
class BoxWatcher {
 public:
  BoxWatcher(const std::string& caption, std::function<void(HWND)> act)
      : thread_([this, caption = Wide(caption), act = std::move(act)] {
          HWND box = nullptr;
          const auto shown = [&] {
            box = FindWindowW(nullptr, caption.c_str());
            return box != nullptr && IsWindowVisible(box);
          };
          bool seen = false;
          Eventually([&] { return done_ || (seen = shown()); });
          if (!seen) return;
          EnumChildWindows(box, ReadText, reinterpret_cast<LPARAM>(&texts_));
          seen_ = true;
          act(box);
        }) {}
  ~BoxWatcher() { Stop(); }

  // Waits for the watch to end; true when the box was seen.
  bool Stop() {
    done_ = true;
    if (thread_.joinable()) thread_.join();
    return seen_;
  }
  const std::vector<std::wstring>& texts() const { return texts_; }

 private:
  static BOOL CALLBACK ReadText(HWND child, LPARAM texts) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(child)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(child, text.data(), static_cast<int>(text.size()))));
    reinterpret_cast<std::vector<std::wstring>*>(texts)->push_back(text);
    return TRUE;
  }

  std::atomic<bool> done_{false};
  std::atomic<bool> seen_{false};
  std::vector<std::wstring> texts_;
  std::thread thread_;
};

bool Contains(const std::vector<std::wstring>& texts, const std::wstring& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(Win32DialogsTest, AnswersAreTheButtonsChosenWithKeys) {
  struct Case {
    unsigned flags;
    const char* keys;
    int answer;
  };
  const Case cases[] = {
      {mb::kOk | mb::kSetForeground, "Return", id::kOk},
      {mb::kYesNoCancel | mb::kIconQuestion | mb::kSetForeground, "Escape", id::kCancel},
      {mb::kYesNo | 0x100 /* MB_DEFBUTTON2 */ | mb::kSetForeground | mb::kTopmost, "Return",
       id::kNo},
      {mb::kYesNo | mb::kSetForeground, "Tab Return", id::kNo},
  };
  TestDesktop desktop;
  const std::string text = Sjis("一行目の日本語\r二行目");
  int number = 0;
  for (const Case& c : cases) {
    const std::string caption = Sjis("確認 ") + std::to_string(++number) + " / " + c.keys;
    BoxWatcher watcher(caption, [](HWND) {});
    EXPECT_EQ(desktop.desktop->dialogs().AskMessageBox(text, caption, c.flags), c.answer)
        << caption;
    EXPECT_TRUE(watcher.Stop());
    EXPECT_TRUE(Contains(watcher.texts(), Wide(text))) << caption;
  }
}

// The stop closes a box whatever its buttons, one without Cancel included, and the box gives no
// answer.
TEST(Win32DialogsTest, AStopRequestClosesTheBoxThatWaits) {
  for (const unsigned flags : {mb::kOk, mb::kYesNo, mb::kYesNoCancel | mb::kSetForeground}) {
    TestDesktop desktop;
    const std::string caption = "stopped " + std::to_string(flags);
    BoxWatcher watcher(caption, [&](HWND) { desktop.system.RequestStop(130); });
    EXPECT_EQ(desktop.desktop->dialogs().AskMessageBox("waits", caption, flags), id::kNone);
    EXPECT_TRUE(watcher.Stop());
    EXPECT_EQ(FindWindowW(nullptr, Wide(caption).c_str()), nullptr);
  }
}

// The input box: typed into and answered with keys from outside; Escape gives the text back as
// it was; a stop closes it without an answer.
TEST(Win32DialogsTest, InputBoxGivesTheLineOrTheTextAsItWas) {
  struct Case {
    const char* keys;
    TextAnswerKind kind;
    const char* text;
  };
  const Case cases[] = {
      {"Return", TextAnswerKind::Ok, "既定の文字"},
      {"x y z Return", TextAnswerKind::Ok, "xyz"},
      {"x Escape", TextAnswerKind::Cancel, "既定の文字"},
  };
  TestDesktop desktop;
  int number = 0;
  for (const Case& c : cases) {
    const std::string caption = Sjis("入力 ") + std::to_string(++number) + " / " + c.keys;
    BoxWatcher watcher(caption, [](HWND) {});
    const TextAnswer answer =
        desktop.desktop->dialogs().AskText(caption, Sjis("名前は？"), Sjis("既定の文字"));
    EXPECT_TRUE(watcher.Stop());
    EXPECT_TRUE(Contains(watcher.texts(), Wide(Sjis("名前は？")))) << caption;
    EXPECT_EQ(answer.kind, c.kind) << caption;
    EXPECT_EQ(answer.text, Sjis(c.text)) << caption;
  }
}

TEST(Win32DialogsTest, AStopRequestClosesTheInputBox) {
  TestDesktop desktop;
  BoxWatcher watcher("asks", [&](HWND) { desktop.system.RequestStop(143); });
  EXPECT_EQ(desktop.desktop->dialogs().AskText("asks", "prompt", "x").kind,
            TextAnswerKind::Stopped);
  EXPECT_TRUE(watcher.Stop());
  EXPECT_EQ(FindWindowW(nullptr, L"asks"), nullptr);
}

TEST(Win32DialogsTest, NoBoxIsShownAfterAStopRequest) {
  TestDesktop desktop;
  desktop.system.RequestStop(130);
  BoxWatcher watcher("never", [](HWND box) { EndDialog(box, IDOK); });
  EXPECT_EQ(desktop.desktop->dialogs().AskMessageBox("never", "never", mb::kOk), id::kNone);
  EXPECT_FALSE(watcher.Stop());
}

TEST(Win32SessionTest, StopRequestsBecomeEventsAndEndWaits) {
  TestDesktop desktop;
  Session& session = desktop.desktop->session();
  EXPECT_EQ(session.PollEvent().kind, EventKind::None);
  EXPECT_EQ(session.StopRequested(), 0);
  std::thread stopper([&] {
    Sleep(200);
    desktop.system.RequestStop(130);
  });
  Clock& clock = desktop.desktop->clock();
  const std::uint32_t start = clock.Milliseconds();
  clock.Sleep(600000);
  stopper.join();
  EXPECT_LT(clock.Milliseconds() - start, 60000u);
  EXPECT_EQ(session.StopRequested(), 130);
  const Event event = session.PollEvent();
  EXPECT_EQ(event.kind, EventKind::Stop);
  EXPECT_EQ(event.code, 130);
}

TEST(Win32SessionTest, SleepWaitsAndMessagesOfTheThreadAreDispatched) {
  TestDesktop desktop;
  Clock& clock = desktop.desktop->clock();
  const std::uint32_t start = clock.Milliseconds();
  clock.Sleep(150);
  EXPECT_GE(clock.Milliseconds() - start, 140u);
  static bool ran = false;
  SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR timer, DWORD) {
    ran = true;
    KillTimer(nullptr, timer);
  });
  EXPECT_TRUE(Eventually([&] {
    desktop.desktop->session().ProcessMessages();
    return ran;
  }));
}

}  // namespace
}  // namespace wrenly::platform::win32::test
