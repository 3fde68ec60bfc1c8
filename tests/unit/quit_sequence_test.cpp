// The recorder's quit sequence on real files: backups turned over, Wrenly.MAC replaced whole,
// the copy with its menu entry, and what a failed step leaves behind.
#include "recorder/core/quit_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/text/encoding.h"
#include "platform/dialogs.h"
#include "platform/native_system.h"
#include "recorder/core/memo_text.h"
#include "temp_folder.h"

namespace wrenly::recorder {
namespace {

using wrenly::test::TempFolder;

// The window as a person answers it: the memo's text, the path chosen in the save dialog, and
// the answer to every box.
class ScriptedWindow : public RecorderWindow {
 public:
  std::string MemoText() override { return memo; }
  std::optional<std::string> AskSavePath() override {
    ++saveDialogs;
    return savePath;
  }
  int AskMessageBox(std::string_view text, unsigned flags) override {
    boxes.push_back(text::Cp932ToUtf8(text));
    boxFlags.push_back(flags);
    return answer;
  }

  std::string memo = "KEY A\nLCLICK 1,2\n";
  std::optional<std::string> savePath;
  int answer = platform::id::kYes;
  int saveDialogs = 0;
  std::vector<std::string> boxes;
  std::vector<unsigned> boxFlags;
};

class QuitSequenceTest : public ::testing::Test {
 protected:
  // A save by a recorder started afresh.
  QuitEnd Quit(std::string_view memo) {
    sequence_ = std::make_unique<QuitSequence>(*system_, folder_.Folder(), options_);
    return QuitAgain(memo);
  }
  // The same recorder's quit button pressed again after a step was abandoned.
  QuitEnd QuitAgain(std::string_view memo) {
    window_.memo = memo;
    return sequence_->Run(window_);
  }
  std::string Read(std::string_view name) const { return folder_.Read(name); }
  bool Exists(std::string_view name) const { return std::filesystem::exists(folder_.Path(name)); }

  TempFolder folder_;
  std::unique_ptr<platform::System> system_ = platform::MakeNativeSystem();
  RecorderOptions options_;
  std::unique_ptr<QuitSequence> sequence_;
  ScriptedWindow window_;
};

TEST_F(QuitSequenceTest, WritesTheMemoLinesWithCrLfAndEndsWhenTheDialogIsCancelled) {
  folder_.Write("Wrenly.MAC", "old\r\n");
  EXPECT_EQ(Quit("KEY [Shift]++ \nKEY A\r\nKEY [Shift]-- "), QuitEnd::Ended);
  EXPECT_EQ(Read("Wrenly.MAC"), "KEY [Shift]++ \r\nKEY A\r\nKEY [Shift]-- \r\n");
  EXPECT_EQ(window_.saveDialogs, 1);
  EXPECT_TRUE(window_.boxes.empty());
  EXPECT_FALSE(Exists("Wrenly.MAC001"));  // backup 0: simply overwritten
}

TEST_F(QuitSequenceTest, ThreeBackupsTurnOverAndTheFourthSaveDropsTheOldest) {
  options_.backups = 3;
  for (const char* recording : {"first", "second", "third", "fourth", "fifth"}) {
    ASSERT_EQ(Quit(recording), QuitEnd::Ended) << recording;
  }
  EXPECT_EQ(Read("Wrenly.MAC"), "fifth\r\n");
  EXPECT_EQ(Read("Wrenly.MAC001"), "fourth\r\n");
  EXPECT_EQ(Read("Wrenly.MAC002"), "third\r\n");
  EXPECT_EQ(Read("Wrenly.MAC003"), "second\r\n");
  EXPECT_FALSE(Exists("Wrenly.MAC004"));
}

TEST_F(QuitSequenceTest, ABackupThatCannotBeRenamedIsFatalAndLeavesWrenlyMacWhole) {
  options_.backups = 2;
  folder_.Write("Wrenly.MAC", "previous\r\n");
  folder_.Write("Wrenly.MAC001", "older\r\n");
  // A folder in the place of backup 2 is no file to delete, and the rename onto it fails.
  std::filesystem::create_directory(folder_.Path("Wrenly.MAC002"));
  EXPECT_EQ(Quit("new"), QuitEnd::Fatal);
  ASSERT_EQ(window_.boxes.size(), 2u);
  EXPECT_EQ(window_.boxes[0], "Err：" + folder_.Path("Wrenly.MAC001") + " をリネームできません");
  EXPECT_EQ(window_.boxes[1], "マクロを中断します");
  EXPECT_EQ(window_.boxFlags[0], platform::mb::kSetForeground);
  EXPECT_EQ(Read("Wrenly.MAC"), "previous\r\n");
  EXPECT_EQ(Read("Wrenly.MAC001"), "older\r\n");
  EXPECT_EQ(window_.saveDialogs, 0);
}

TEST_F(QuitSequenceTest, AWriteThatFailsKeepsTheRecorderOpenAndTheOldFileWhole) {
  // Wrenly.MAC cannot be replaced while a folder of that name holds a file.
  std::filesystem::create_directory(folder_.Path("Wrenly.MAC"));
  folder_.Write("Wrenly.MAC/inside", "kept");
  EXPECT_EQ(Quit("new"), QuitEnd::StayOpen);
  ASSERT_EQ(window_.boxes.size(), 1u);
  EXPECT_TRUE(window_.boxes[0].starts_with(folder_.Path("Wrenly.MAC") + " に書き込めません"))
      << window_.boxes[0];
  EXPECT_EQ(Read("Wrenly.MAC/inside"), "kept");
  EXPECT_EQ(window_.saveDialogs, 0);
}

TEST_F(QuitSequenceTest, ACopyIsAddedToTheMenuFileAsANewEntry) {
  folder_.Write("Wrenly.MNU", ":one\r\nold.MAC\r\n");
  window_.savePath = folder_.Path("test.old.MAC");
  EXPECT_EQ(Quit("KEY A"), QuitEnd::Ended);
  EXPECT_EQ(Read("test.old.MAC"), "KEY A\r\n");
  EXPECT_EQ(Read("Wrenly.MNU"),
            ":one\r\nold.MAC\r\n\r\n:test\r\n" + folder_.Path("test.old.MAC") + "\r\n");
  EXPECT_TRUE(window_.boxes.empty());
}

TEST_F(QuitSequenceTest, OverwritingAskedAndRefusedLeavesTheFileAndTheMenu) {
  folder_.Write("Wrenly.MNU", "");
  folder_.Write("mine.MAC", "mine\r\n");
  window_.savePath = folder_.Path("mine.MAC");
  window_.answer = platform::id::kNo;
  EXPECT_EQ(Quit("KEY A"), QuitEnd::Ended);
  EXPECT_EQ(window_.boxes, std::vector<std::string>{"上書きしますか？"});
  EXPECT_EQ(window_.boxFlags[0], platform::mb::kYesNo | platform::mb::kSetForeground);
  EXPECT_EQ(Read("mine.MAC"), "mine\r\n");
  EXPECT_EQ(Read("Wrenly.MNU"), "");
  EXPECT_EQ(Read("Wrenly.MAC"), "KEY A\r\n");

  window_.answer = platform::id::kYes;
  EXPECT_EQ(Quit("KEY B"), QuitEnd::Ended);
  EXPECT_EQ(Read("mine.MAC"), "KEY B\r\n");
  EXPECT_EQ(Read("Wrenly.MNU"), "\r\n:mine\r\n" + folder_.Path("mine.MAC") + "\r\n");
}

TEST_F(QuitSequenceTest, AMissingMenuFileAbandonsTheStepAndARetryLosesNoBackup) {
  options_.backups = 2;
  folder_.Write("Wrenly.MAC", "previous\r\n");
  folder_.Write("Wrenly.MAC001", "older\r\n");
  window_.savePath = folder_.Path("copy.MAC");
  EXPECT_EQ(Quit("new"), QuitEnd::StayOpen);
  ASSERT_EQ(window_.boxes.size(), 1u);
  EXPECT_EQ(window_.boxes[0], folder_.Path("Wrenly.MNU") + " が見つかりません");
  EXPECT_EQ(Read("Wrenly.MAC"), "new\r\n");
  EXPECT_EQ(Read("Wrenly.MAC001"), "previous\r\n");
  EXPECT_EQ(Read("Wrenly.MAC002"), "older\r\n");

  folder_.Write("Wrenly.MNU", "");
  EXPECT_EQ(QuitAgain("new, edited"), QuitEnd::Ended);
  EXPECT_EQ(Read("Wrenly.MAC"), "new, edited\r\n");
  EXPECT_EQ(Read("Wrenly.MAC001"), "previous\r\n");
  EXPECT_EQ(Read("Wrenly.MAC002"), "older\r\n");
  EXPECT_EQ(Read("copy.MAC"), "new, edited\r\n");
}

TEST_F(QuitSequenceTest, ACharacterShiftJisCannotHoldIsNamedBeforeAnythingMoves) {
  options_.backups = 1;
  folder_.Write("Wrenly.MAC", "previous\r\n");
  EXPECT_EQ(Quit("KEY A\r\n; メモ\r\n; smile \xF0\x9F\x98\x80\n"), QuitEnd::StayOpen);
  ASSERT_EQ(window_.boxes.size(), 1u);
  EXPECT_EQ(window_.boxes[0],
            "3 行目の文字 U+1F600 は Shift-JIS で保存できません。書き換えてから終了してください");
  EXPECT_EQ(Read("Wrenly.MAC"), "previous\r\n");
  EXPECT_FALSE(Exists("Wrenly.MAC001"));

  EXPECT_EQ(QuitAgain("KEY A\r\n; メモ\r\n"), QuitEnd::Ended);
  EXPECT_EQ(Read("Wrenly.MAC"), "KEY A\r\n; " + text::Sjis("メモ") + "\r\n");
  EXPECT_EQ(Read("Wrenly.MAC001"), "previous\r\n");
}

// The system as the recorder sees it when it is killed: the first `steps` changes to the folder
// are made, and the next one ends the save instead.
struct Killed {};

class KilledFiles : public platform::Files {
 public:
  KilledFiles(platform::Files& files, int& steps) : files_(files), steps_(steps) {}
  platform::FileOpening Open(std::string_view path, platform::FileMode mode) override {
    if (mode != platform::FileMode::Read) Step();
    return files_.Open(path, mode);
  }
  std::optional<platform::DirectoryEntry> FindFirst(std::string_view pattern) override {
    return files_.FindFirst(pattern);
  }
  bool FolderExists(std::string_view path) override { return files_.FolderExists(path); }
  platform::CopyOutcome Copy(std::string_view from, std::string_view to, bool overwrite) override {
    Step();
    return files_.Copy(from, to, overwrite);
  }
  bool LinkOver(std::string_view from, std::string_view to) override {
    Step();
    return files_.LinkOver(from, to);
  }
  bool Move(std::string_view from, std::string_view to) override {
    Step();
    return files_.Move(from, to);
  }
  bool Delete(std::string_view path) override {
    Step();
    return files_.Delete(path);
  }
  bool CreateFolder(std::string_view path) override {
    Step();
    return files_.CreateFolder(path);
  }
  bool RemoveFolder(std::string_view path) override {
    Step();
    return files_.RemoveFolder(path);
  }
  void Step() {
    if (steps_-- == 0) throw Killed{};
  }

 private:
  platform::Files& files_;
  int& steps_;
};

class KilledStagedFile : public platform::StagedFile {
 public:
  KilledStagedFile(std::unique_ptr<platform::StagedFile> file, KilledFiles& steps)
      : file_(std::move(file)), steps_(steps) {}
  platform::WriteOutcome PutInPlace() override {
    steps_.Step();
    return file_->PutInPlace();
  }

 private:
  std::unique_ptr<platform::StagedFile> file_;
  KilledFiles& steps_;
};

class KilledSystem : public platform::System {
 public:
  explicit KilledSystem(int steps) : steps_(steps) {}
  platform::Profiles& profiles() override { return system_->profiles(); }
  platform::Files& files() override { return files_; }
  platform::Programs& programs() override { return system_->programs(); }
  platform::FileContents ReadFile(std::string_view path) override {
    return system_->ReadFile(path);
  }
  platform::WriteOutcome WriteFile(std::string_view path, std::string_view bytes) override {
    files_.Step();
    return system_->WriteFile(path, bytes);
  }
  platform::Staging StageFile(std::string_view path, std::string_view bytes) override {
    files_.Step();
    platform::Staging staging = system_->StageFile(path, bytes);
    if (staging.file) {
      staging.file = std::make_unique<KilledStagedFile>(std::move(staging.file), files_);
    }
    return staging;
  }
  std::string ExecutableFolder() override { return system_->ExecutableFolder(); }
  std::string ProgramFolder() override { return system_->ProgramFolder(); }
  std::string CurrentFolder() override { return system_->CurrentFolder(); }
  std::optional<std::string> EnvironmentVariable(std::string_view name) override {
    return system_->EnvironmentVariable(name);
  }
  bool FileExists(std::string_view path) override { return system_->FileExists(path); }
  platform::DateLocale UserDateLocale() override { return system_->UserDateLocale(); }
  void CatchStopRequests() override {}
  const platform::StopRequest& stopRequest() override { return system_->stopRequest(); }
  platform::LocalDateTime LocalNow() override { return system_->LocalNow(); }
  bool TerminalAttended() override { return false; }
  std::unique_ptr<platform::OpenFile> StandardInput() override { return system_->StandardInput(); }
  bool PathsIgnoreCase() override { return system_->PathsIgnoreCase(); }
  bool LockHeld(std::string_view name) override { return system_->LockHeld(name); }
  std::unique_ptr<platform::InstanceLock> TakeLock(std::string_view name) override {
    return system_->TakeLock(name);
  }

 private:
  std::unique_ptr<platform::System> system_ = platform::MakeNativeSystem();
  int steps_;
  KilledFiles files_{system_->files(), steps_};
};

// A save killed after each of its steps in turn, with three backups in place: at every moment
// Wrenly.MAC holds the old recording or the new one, and each backup its old recording or the
// one it is to take, whole.
TEST(QuitSequenceKilled, EveryMomentLeavesWrenlyMacOldOrNewAndEachBackupWhole) {
  const char* const names[] = {"Wrenly.MAC", "Wrenly.MAC001", "Wrenly.MAC002", "Wrenly.MAC003"};
  const char* const before[] = {"fourth\r\n", "third\r\n", "second\r\n", "first\r\n"};
  const char* const after[] = {"fifth\r\n", "fourth\r\n", "third\r\n", "second\r\n"};
  RecorderOptions options;
  options.backups = 3;
  for (int steps = 0;; ++steps) {
    TempFolder folder;
    for (int i = 0; i < 4; ++i) folder.Write(names[i], before[i]);
    KilledSystem system(steps);
    ScriptedWindow window;
    window.memo = "fifth";
    QuitSequence sequence(system, folder.Folder(), options);
    bool killed = false;
    try {
      EXPECT_EQ(sequence.Run(window), QuitEnd::Ended);
    } catch (const Killed&) {
      killed = true;
    }
    for (int i = 0; i < 4; ++i) {
      const std::string text = std::filesystem::exists(folder.Path(names[i]))
                                   ? folder.Read(names[i])
                                   : std::string("(missing)");
      if (killed) {
        EXPECT_TRUE(text == before[i] || text == after[i])
            << names[i] << " killed after step " << steps << ": " << text;
      } else {
        EXPECT_EQ(text, after[i]) << names[i];
      }
    }
    if (!killed) break;
  }
}

TEST(MemoText, EveryLineBreakBecomesCrLf) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"\n", "\r\n"},
      {"a", "a\r\n"},
      {"a\n", "a\r\n"},
      {"a\r\n\r\nb", "a\r\n\r\nb\r\n"},
      {"a\rb\n\nc\r", "a\r\nb\r\n\r\nc\r\n"},
  };
  for (const auto& [memo, bytes] : cases) EXPECT_EQ(MemoToMacro(memo).bytes, bytes) << memo;
}

TEST(MemoText, ATenMegabyteMemoIsSavedWhole) {
  std::string memo;
  while (memo.size() < 10'000'000) memo += "KEY [Shift]++ \nKEY A\nLCLICK 512,384\n";
  const MacroBytes macro = MemoToMacro(memo);
  EXPECT_EQ(macro.error, "");
  EXPECT_EQ(macro.bytes.size(),
            memo.size() + static_cast<std::size_t>(std::count(memo.begin(), memo.end(), '\n')));
}

TEST(MenuEntryTitle, IsTheNameWithoutFolderCutBeforeItsFirstDot) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"/home/u/test.old.MAC", "test"},
      {"C:\\macros\\a.b\\name.MAC", "name"},
      {"plain", "plain"},
      {"/dir.with.dots/x", "x"},
      {".hidden", ""},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(MenuEntryTitle(path), title) << path;
  // "表" is 0x95 0x5C: its trail byte is no folder separator.
  const std::string name = text::Sjis("C:\\表.MAC");
  EXPECT_EQ(MenuEntryTitle(name), text::Sjis("表"));
}

}  // namespace
}  // namespace wrenly::recorder
