// Saving the recording when the user quits: backups, the default macro, a copy under a chosen
// name and its entry in the player's menu file.
#include "recorder/core/quit_sequence.h"

#include <cstdio>

#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "platform/dialogs.h"
#include "recorder/core/memo_text.h"

namespace wrenly::recorder {
namespace {

constexpr unsigned kNotice = platform::mb::kSetForeground | platform::mb::kIconStop;

// An abandoned step: said in a box, and the recorder stays open with its recording.
QuitEnd Abandon(RecorderWindow& window, std::string_view text) {
  window.AskMessageBox(text, kNotice);
  return QuitEnd::StayOpen;
}

std::string WithReason(std::string message, std::string_view reason) {
  if (!reason.empty()) message += text::Sjis("：") + std::string(reason);
  return message;
}

std::string WriteRefused(const std::string& path, std::string_view reason) {
  return WithReason(path + text::Sjis(" に書き込めません"), reason);
}

}  // namespace

std::string MenuEntryTitle(std::string_view path) {
  std::size_t nameStart = 0;
  std::size_t firstDot = std::string_view::npos;
  for (std::size_t i = 0; i < path.size();
       i += std::max<std::size_t>(1, text::jCharLength(path, i))) {
    if (path[i] == '\\' || path[i] == '/') {
      nameStart = i + 1;
      firstDot = std::string_view::npos;
    } else if (path[i] == '.' && firstDot == std::string_view::npos) {
      firstDot = i;
    }
  }
  const std::size_t end = firstDot == std::string_view::npos ? path.size() : firstDot;
  return std::string(path.substr(nameStart, end - nameStart));
}

std::string QuitSequence::BackupPath(int number) const {
  char suffix[8];
  std::snprintf(suffix, sizeof suffix, "%.3d", number);
  return folder_ + std::string(kMacroFileName) + suffix;
}

// Each backup takes the file of the one before it, the oldest first and Wrenly.MAC last, as a
// second name given in one step: at every moment each name holds a whole file, and Wrenly.MAC
// keeps its old text until the new one replaces it. A backup whose predecessor is missing goes,
// as the predecessor's place moves up.
std::string QuitSequence::RotateBackups(const std::string& macroPath) {
  const int count = options_.backups;
  if (count <= 0 || rotated_) return {};
  platform::Files& files = system_.files();
  for (int k = count; k >= 1; --k) {
    const std::string from = k == 1 ? macroPath : BackupPath(k - 1);
    const std::string to = BackupPath(k);
    if (system_.FileExists(from)) {
      if (!files.LinkOver(from, to)) return from + text::Sjis(" をリネームできません");
    } else if (system_.FileExists(to) && !files.Delete(to)) {
      return to + text::Sjis(" を削除できません");
    }
  }
  rotated_ = true;
  return {};
}

QuitEnd QuitSequence::Run(RecorderWindow& window) {
  // Checked before anything is moved or written, so that a refusal leaves every file as it was.
  const MacroBytes macro = MemoToMacro(window.MemoText());
  if (!macro.error.empty()) return Abandon(window, macro.error);
  const std::string macroPath = folder_ + std::string(kMacroFileName);
  // The new text is on the disk, under a name of its own, before any file is touched: a write
  // that fails (a full disk) leaves the backups as they were, and a recorder killed at any
  // moment from here on leaves Wrenly.MAC with its old text or its new one.
  const platform::Staging staged = system_.StageFile(macroPath, macro.bytes);
  if (!staged.file) return Abandon(window, WriteRefused(macroPath, staged.error));
  if (std::string fatal = RotateBackups(macroPath); !fatal.empty()) {
    ReportFatal(window, fatal);
    return QuitEnd::Fatal;
  }
  // Renamed over the old file: a failure leaves the old one whole.
  const platform::WriteOutcome written = staged.file->PutInPlace();
  if (!written.written) return Abandon(window, WriteRefused(macroPath, written.error));
  return FileCopy(window, macroPath);
}

QuitEnd QuitSequence::FileCopy(RecorderWindow& window, const std::string& macroPath) {
  const std::optional<std::string> path = window.AskSavePath();
  if (!path || path->empty()) return QuitEnd::Ended;
  if (system_.FileExists(*path) &&
      window.AskMessageBox(text::Sjis("上書きしますか？"),
                           platform::mb::kYesNo | platform::mb::kSetForeground) !=
          platform::id::kYes) {
    return QuitEnd::Ended;
  }
  // A copy that fails is not told: Wrenly.MAC holds the recording all the same.
  system_.files().Copy(macroPath, *path, true);
  return AddMenuEntry(window, *path) ? QuitEnd::Ended : QuitEnd::StayOpen;
}

bool QuitSequence::AddMenuEntry(RecorderWindow& window, const std::string& copyPath) {
  const std::string menuPath = folder_ + options_.menuFile;
  // The menu file is only added to: one that is missing is not made anew.
  if (!system_.FileExists(menuPath)) {
    Abandon(window, menuPath + text::Sjis(" が見つかりません"));
    return false;
  }
  platform::FileOpening opening = system_.files().Open(menuPath, platform::FileMode::Append);
  if (!opening.file) {
    Abandon(window, WithReason(menuPath + text::Sjis(" を開けません"), opening.error));
    return false;
  }
  const std::string entry = "\r\n:" + MenuEntryTitle(copyPath) + "\r\n" + copyPath + "\r\n";
  const bool written = opening.file->Write(entry);
  const bool closed = opening.file->Close();
  if (!written || !closed) {
    Abandon(window, WithReason(menuPath + text::Sjis(" に書き込めません"), opening.file->Error()));
    return false;
  }
  return true;
}

}  // namespace wrenly::recorder
