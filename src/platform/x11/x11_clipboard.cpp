// Setting the clipboard through its owner process, and reading it as any X client reads a
// selection.
#include "platform/x11/x11_clipboard.h"

#include <X11/Xatom.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "common/text/encoding.h"
#include "platform/x11/helper_spawn.h"

namespace wrenly::x11 {

namespace {

// An owner that does not answer within this long gives nothing.
constexpr std::uint32_t kAnswerMs = 1000;
// The owner process takes the selections within milliseconds; one that has not after this long
// is taken as failed.
constexpr int kOwnerStartMs = 5000;

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string utf8;
  utf8.reserve(latin1.size());
  for (const char c : latin1) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (b >> 6));
      utf8 += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return utf8;
}

// The whole of a property, deleted as it is read; its type in `type`.
std::string TakeProperty(X11Display& display, Window window, Atom property, Atom& type) {
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string bytes;
  type = None;
  if (XGetWindowProperty(display.get(), window, property, 0, 0x1FFFFFFF, True, AnyPropertyType,
                         &type, &format, &items, &after, &data) == Success &&
      data != nullptr) {
    const std::size_t unit = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
    bytes.assign(reinterpret_cast<const char*>(data), items * unit);
  }
  if (data != nullptr) XFree(data);
  return bytes;
}

void SendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
}

// The owner process's first part ends once it owns the selections; its exit code tells how
// it went. A stop request ends the wait; the process then goes its way.
int WaitForOwner(pid_t pid, platform::Session& session) {
  for (int waited = 0; waited < kOwnerStartMs && session.StopRequested() == 0; ++waited) {
    int status = 0;
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    if (ended < 0) return 127;
    const timespec millisecond{0, 1'000'000};
    nanosleep(&millisecond, nullptr);
  }
  return -1;
}

}  // namespace

X11Clipboard::X11Clipboard(X11Display& display, OwnWindow& window, platform::Session& session,
                           std::string ownerPath, dialog_rules::Notices notices)
    : display_(display),
      window_(window),
      session_(session),
      ownerPath_(std::move(ownerPath)),
      notices_(std::move(notices)) {}

// The owner reads the text from a socket whose other end only the player holds, and leaves
// the player's standard streams alone: a program reading them to their end would otherwise wait
// for the owner too.
void X11Clipboard::SetText(std::string_view text) {
  display_.Flush();
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
  pid_t pid = 0;
  const int error = SpawnHelper(ownerPath_, ends[1], true, pid);
  close(ends[1]);
  if (error != 0) {
    close(ends[0]);
    notices_("wrenly: cannot start " + ownerPath_ + " (" + std::strerror(error) +
             "): nothing was put on the clipboard\n");
    return;
  }
  SendAll(ends[0], text::Cp932ToUtf8(text));
  close(ends[0]);
  const int outcome = WaitForOwner(pid, session_);
  if (outcome != 0 && session_.StopRequested() == 0) {
    notices_("wrenly: " + std::string(kClipboardOwnerName) +
             " could not take the clipboard (code " + std::to_string(outcome) + ")\n");
  }
}

std::string X11Clipboard::Text() {
  if (display_.lost() || XGetSelectionOwner(display_.get(), display_.Intern("CLIPBOARD")) == None) {
    return {};
  }
  bool refused = false;
  std::string utf8 = Convert(display_.Intern("UTF8_STRING"), refused);
  if (refused) utf8 = Latin1ToUtf8(Convert(XA_STRING, refused));
  return text::Utf8ToCp932(utf8);
}

// The owner's answer to one target; `refused` when it has none of that kind.
std::string X11Clipboard::Convert(Atom target, bool& refused) {
  const Window window = window_.get();
  const Atom property = display_.Intern("WRENLY_SELECTION");
  const Atom clipboard = display_.Intern("CLIPBOARD");
  refused = false;
  if (window == None) return {};
  XDeleteProperty(display_.get(), window, property);
  window_.Drop([property](const XEvent& e) {
    return e.type == PropertyNotify && e.xproperty.atom == property;
  });
  XConvertSelection(display_.get(), clipboard, target, property, window, CurrentTime);
  display_.Sent();
  XEvent event;
  const auto isAnswer = [clipboard](const XEvent& e) {
    return e.type == SelectionNotify && e.xselection.selection == clipboard;
  };
  if (!window_.WaitFor(event, isAnswer, kAnswerMs)) return {};
  if (event.xselection.property == None) {
    refused = true;
    return {};
  }
  Atom type = None;
  std::string bytes = TakeProperty(display_, window, property, type);
  if (type == display_.Intern("INCR") && !ReadIncrements(property, bytes)) return {};
  return bytes;
}

// Each piece comes as a new value of the property once the last one has been deleted; an empty
// piece ends the text. The changes come in order: a new value counts as a piece only after the
// deletion that asked for it, so the value that announced the increments is no piece.
bool X11Clipboard::ReadIncrements(Atom property, std::string& bytes) {
  bytes.clear();
  const auto isChange = [property](const XEvent& e) {
    return e.type == PropertyNotify && e.xproperty.atom == property;
  };
  bool asked = false;
  for (;;) {
    XEvent event;
    if (!window_.WaitFor(event, isChange, kAnswerMs)) return false;
    if (event.xproperty.state == PropertyDelete) {
      asked = true;
      continue;
    }
    if (!asked) continue;
    asked = false;
    Atom type = None;
    const std::string piece = TakeProperty(display_, window_.get(), property, type);
    if (piece.empty()) return true;
    bytes += piece;
  }
}

}  // namespace wrenly::x11
