// The player's dialogs: message boxes with Windows flags and answers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wrenly::platform {

// Message-box flags and answers as the macro language uses them.
namespace mb {
constexpr unsigned kOk = 0x0;
constexpr unsigned kOkCancel = 0x1;
constexpr unsigned kAbortRetryIgnore = 0x2;
constexpr unsigned kYesNoCancel = 0x3;
constexpr unsigned kYesNo = 0x4;
constexpr unsigned kRetryCancel = 0x5;
constexpr unsigned kButtonsMask = 0xF;
constexpr unsigned kIconStop = 0x10;
constexpr unsigned kIconQuestion = 0x20;
constexpr unsigned kIconExclamation = 0x30;
constexpr unsigned kIconInformation = 0x40;
constexpr unsigned kSetForeground = 0x10000;
constexpr unsigned kTopmost = 0x40000;
}  // namespace mb

namespace id {
// No answer: the box closed because someone outside asked the player to stop (Session::
// StopRequested) while it waited, or was not shown because such a request had come before it.
// The caller must not act on it as an answer: it ends the program with the stop's exit code.
constexpr int kNone = 0;
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kAbort = 3;
constexpr int kRetry = 4;
constexpr int kIgnore = 5;
constexpr int kYes = 6;
constexpr int kNo = 7;
}  // namespace id

// What the input box gave: the text of OK, Cancel (the default comes back unchanged), or no
// answer at all because a stop was requested while it waited (as id::kNone).
enum class TextAnswerKind { Ok, Cancel, Stopped };

struct TextAnswer {
  TextAnswerKind kind = TextAnswerKind::Stopped;
  std::string text;  // code page 932: what the user entered, or the default
};

// The most the input box's line holds, in bytes of code page 932.
inline constexpr std::size_t kInputBoxBytes = 255;

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Texts and caption in code page 932; a carriage return breaks the line. Returns an id::
  // answer. Like every wait of the player, the box ends when a stop is requested: it closes and
  // gives id::kNone.
  virtual int AskMessageBox(std::string_view text, std::string_view caption, unsigned flags) = 0;
  // Tells the person running the player something that asks for no answer and stops nothing:
  // one line of code page 932 text, without its line end.
  virtual void Notify(std::string_view text) = 0;
  // The input box: a caption, a prompt, one line of at most kInputBoxBytes holding `initial` all
  // selected, OK (the default button) and Cancel (Escape), in the middle of the screen. Texts in
  // code page 932. Ends, without an answer, when a stop is requested.
  virtual TextAnswer AskText(std::string_view caption, std::string_view prompt,
                             std::string_view initial) = 0;
};

}  // namespace wrenly::platform
