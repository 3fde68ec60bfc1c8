// Programs, the clipboard, text sent to windows and the beep against the Wine session.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "common/text/encoding.h"
#include "platform/win32/os/wide_text.h"
#include "wine_test_support.h"

namespace wrenly::platform::win32::test {
namespace {

using text::Sjis;

std::string ProbeCommand(const std::string& arguments) {
  return "\"" + SjisFromWide(ProgramFolder()) + "wine_probe.exe\" " + arguments;
}

// A fresh name in the temporary folder, code page 932.
std::string TempFile(const std::string& name) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::string path =
      SjisFromWide(folder) + "wrenly-" + std::to_string(GetCurrentProcessId()) + "-" + name;
  DeleteFileW(WideFromSjis(path).c_str());
  return path;
}

bool Exists(const std::string& path) {
  return GetFileAttributesW(WideFromSjis(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

class Win32TextEntryTest : public ::testing::Test {
 protected:
  Desktop& d() { return *desktop.desktop; }
  TestDesktop desktop;
};

TEST_F(Win32TextEntryTest, ProgramsStartAndAreWaitedForOnlyWhenAsked) {
  const std::string marker = TempFile("exec");
  auto started = d().programs().Start(ProbeCommand("sleep 400 \"" + marker + "\""), true);
  ASSERT_TRUE(started.started);
  ASSERT_TRUE(started.program);
  EXPECT_TRUE(started.program->Running());
  EXPECT_TRUE(Eventually([&] { return !started.program->Running(); }));
  EXPECT_TRUE(Exists(marker));
  auto alone = d().programs().Start(ProbeCommand("sleep 10 \"" + marker + "2\""), false);
  EXPECT_TRUE(alone.started);
  EXPECT_FALSE(alone.program);
  EXPECT_TRUE(Eventually([&] { return Exists(marker + "2"); }));
  EXPECT_FALSE(d().programs().Start("no-such-program-of-wrenly.exe --flag", true).started);
  EXPECT_FALSE(d().programs().Start("", false).started);
  EXPECT_FALSE(d().programs().Open(Sjis("C:\\無い\\文書.txt"), false).started);
}

TEST_F(Win32TextEntryTest, ClipboardTextOutlivesTheSetterAndComesBackWhole) {
  const std::string text = Sjis("日本語のテキスト ソ表\r\n二行目");
  d().clipboard().SetText(text);
  EXPECT_EQ(d().clipboard().Text(), text);
  std::string big;
  while (big.size() < 1'000'000) big += Sjis("一メガバイトの日本語テキスト。");
  d().clipboard().SetText(big);
  EXPECT_EQ(d().clipboard().Text(), big);
  d().clipboard().SetText(text);
  TestDesktop other;
  EXPECT_EQ(other.desktop->clipboard().Text(), text);
}

TEST_F(Win32TextEntryTest, CharactersAndThePasteReachTheWindowAtTheCaret) {
  Receiver receiver("caret", {100, 100, 500, 400});
  ASSERT_NE(receiver.window(), nullptr);
  const Point caret = d().textEntry().CaretPosition();
  EXPECT_EQ(caret.x, receiver.client().x + 30);
  EXPECT_EQ(caret.y, receiver.client().y + 40);
  d().textEntry().SendCharacters(caret, Sjis("aあｱ"), CharMessages::ByWidth);
  d().textEntry().SendCharacters(caret, Sjis("b漢"), CharMessages::Char);
  d().textEntry().SendCharacters(caret, Sjis("c"), CharMessages::ImeChar);
  EXPECT_EQ(receiver.WaitLines("char", 4),
            (std::vector<std::string>{"97", "65393", "98", "28450"}));
  EXPECT_EQ(receiver.WaitLines("imechar", 2), (std::vector<std::string>{"12354", "99"}));
  d().clipboard().SetText(Sjis("貼り付け"));
  d().textEntry().PasteAt(caret);
  EXPECT_EQ(receiver.WaitLines("paste", 1), (std::vector<std::string>{"貼り付け"}));
}

TEST_F(Win32TextEntryTest, WithoutAWindowOfItsOwnThePlayersInputMethodIsClosed) {
  d().textEntry().SetImeOpen(true);
  EXPECT_FALSE(d().textEntry().ImeOpen());
}

TEST_F(Win32TextEntryTest, BeepReturnsAtOnce) {
  const auto start = std::chrono::steady_clock::now();
  d().sound().StartBeep(440, 2000);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

}  // namespace
}  // namespace wrenly::platform::win32::test
