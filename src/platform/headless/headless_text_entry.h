// The headless desktop's clipboard, text entry and beep: each effect traced, each read from what
// the desktop script set.
#pragma once

#include <string>

#include "platform/clipboard.h"
#include "platform/headless/trace.h"
#include "platform/sound.h"
#include "platform/text_entry.h"
#include "platform/top_windows.h"

namespace wrenly::headless {

class HeadlessClipboard : public platform::Clipboard {
 public:
  HeadlessClipboard(Trace& trace, std::string text) : trace_(trace), text_(std::move(text)) {}
  // Traced as `clipboard set "<text>"`.
  void SetText(std::string_view text) override;
  // Traced as `clipboard read "<text>"`.
  std::string Text() override;

 private:
  Trace& trace_;
  std::string text_;
};

// There is no caret: its position is the foreground window's top-left corner, as on a desktop
// whose caret cannot be read.
class HeadlessTextEntry : public platform::TextEntry {
 public:
  HeadlessTextEntry(Trace& trace, platform::TopWindows& windows, bool imeOpen)
      : trace_(trace), windows_(windows), imeOpen_(imeOpen) {}

  platform::Point CaretPosition() override;
  bool ImeOpen() override { return imeOpen_; }
  // Traced as `ime open` or `ime closed`.
  void SetImeOpen(bool open) override;
  // One line per character: `send char|ime-char <code> "<character>" to "<title>"|none`, the
  // window message that would carry it and the character's code (lead byte x 256 + trail byte).
  void SendCharacters(platform::Point at, std::string_view text,
                      platform::CharMessages messages) override;
  // Traced as `paste to "<title>"`, or `paste to none`.
  void PasteAt(platform::Point at) override;

 private:
  std::string WindowAt(platform::Point at);

  Trace& trace_;
  platform::TopWindows& windows_;
  bool imeOpen_;
};

class HeadlessSound : public platform::Sound {
 public:
  explicit HeadlessSound(Trace& trace) : trace_(trace) {}
  // Traced as `beep <hertz> <ms>`; the player's wait for its end is the sleep that follows.
  void StartBeep(std::uint32_t hertz, std::uint32_t ms) override;

 private:
  Trace& trace_;
};

}  // namespace wrenly::headless
