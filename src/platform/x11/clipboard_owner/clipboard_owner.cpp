// The clipboard's owner: holds a text as the CLIPBOARD and PRIMARY selections for every X client,
// apart from the player, which may end at any time while the text must stay.
//
// It reads the text (UTF-8) from its standard input to the end, takes both selections, and then
// splits: the first process ends (code 0, or the reason it could not take them) so that the
// player knows the text is on the clipboard, and the second serves it: TARGETS, TIMESTAMP,
// UTF8_STRING, TEXT and STRING (Latin-1, "?" for the rest), large texts in increments (INCR).
// When a clipboard manager runs, the second hands the text to it (SAVE_TARGETS) and ends;
// otherwise it serves until another client takes CLIPBOARD.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace {

// Texts larger than this go in pieces of this size, which every server takes in one request.
constexpr std::size_t kPieceBytes = 256 * 1024;
// A requestor that stops asking for pieces for this long is given up.
constexpr long long kPieceWaitMs = 10'000;

enum Exit { kOwned = 0, kNoDisplay = 3, kNotOwned = 4 };

long long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000LL + now.tv_nsec / 1'000'000;
}

// A requestor's window may be gone by the time the answer comes: such errors end nothing.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

std::string Latin1Of(const std::string& utf8) {
  std::string latin1;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    if (length == 2 && i + 1 < utf8.size() && b <= 0xC3) {
      latin1 +=
          static_cast<char>(((b & 0x03) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
    } else {
      latin1 += length == 1 ? utf8[i] : '?';
    }
    i += length;
  }
  return latin1;
}

struct Transfer {
  Window requestor;
  Atom property;
  Atom type;
  const std::string* bytes;
  std::size_t sent = 0;
  bool done = false;  // the closing empty piece has gone
  long long lastMs = 0;
};

class Owner {
 public:
  Owner(Display* display, std::string text) : display_(display), utf8_(std::move(text)) {
    for (const char* name : {"CLIPBOARD", "TARGETS", "TIMESTAMP", "UTF8_STRING", "TEXT", "INCR",
                             "CLIPBOARD_MANAGER", "SAVE_TARGETS", "WRENLY_TIME"}) {
      atoms_.push_back(XInternAtom(display_, name, False));
    }
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    window_ = XCreateWindow(display_, DefaultRootWindow(display_), -10, -10, 1, 1, 0, 0, InputOnly,
                            CopyFromParent, CWEventMask, &attributes);
  }

  bool Take();
  void HandToManagerOrServe();

 private:
  Atom A(int i) const { return atoms_[static_cast<std::size_t>(i)]; }
  Atom Clipboard() const { return A(0); }
  Time ServerTime();
  void Serve(const XSelectionRequestEvent& request);
  bool Answer(const XSelectionRequestEvent& request, Atom target, Atom property);
  void NextPiece(Window requestor, Atom property);
  void Handle(XEvent& event);
  bool Waiting() const { return !lostClipboard_ || !transfers_.empty(); }

  Display* display_;
  std::string utf8_;
  std::optional<std::string> latin1_;
  std::vector<Atom> atoms_;
  Window window_;
  Time time_ = CurrentTime;
  bool lostClipboard_ = false;
  bool saved_ = false;  // a clipboard manager has the text
  std::list<Transfer> transfers_;
};

Time Owner::ServerTime() {
  XChangeProperty(display_, window_, A(8), XA_STRING, 8, PropModeAppend, nullptr, 0);
  XEvent event;
  do {
    XWindowEvent(display_, window_, PropertyChangeMask, &event);
  } while (event.xproperty.atom != A(8));
  return event.xproperty.time;
}

bool Owner::Take() {
  time_ = ServerTime();
  XSetSelectionOwner(display_, Clipboard(), window_, time_);
  XSetSelectionOwner(display_, XA_PRIMARY, window_, time_);
  return XGetSelectionOwner(display_, Clipboard()) == window_;
}

bool Owner::Answer(const XSelectionRequestEvent& request, Atom target, Atom property) {
  if (target == A(1)) {  // TARGETS
    const Atom targets[] = {A(1), A(2), A(3), A(4), XA_STRING};
    XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(targets), std::size(targets));
    return true;
  }
  if (target == A(2)) {  // TIMESTAMP
    const long stamp = static_cast<long>(time_);
    XChangeProperty(display_, request.requestor, property, XA_INTEGER, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&stamp), 1);
    return true;
  }
  const bool latin1 = target == XA_STRING;
  if (!latin1 && target != A(3) && target != A(4)) return false;
  if (latin1 && !latin1_) latin1_ = Latin1Of(utf8_);  // few clients ask for it
  const std::string& bytes = latin1 ? *latin1_ : utf8_;
  const Atom type = latin1 ? XA_STRING : A(3);
  if (bytes.size() <= kPieceBytes) {
    XChangeProperty(display_, request.requestor, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return true;
  }
  // In increments: each piece goes once the requestor has deleted the last one.
  XSelectInput(display_, request.requestor, PropertyChangeMask);
  const long size = static_cast<long>(bytes.size());
  XChangeProperty(display_, request.requestor, property, A(5), 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&size), 1);
  transfers_.push_back({request.requestor, property, type, &bytes, 0, false, NowMs()});
  return true;
}

// Clients from before ICCCM 2 give no property: the target's name stands for it.
void Owner::Serve(const XSelectionRequestEvent& request) {
  const Atom property = request.property != None ? request.property : request.target;
  const bool ours = request.owner == window_ &&
                    (request.selection == Clipboard() || request.selection == XA_PRIMARY);
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.requestor = request.requestor;
  reply.xselection.selection = request.selection;
  reply.xselection.target = request.target;
  reply.xselection.time = request.time;
  reply.xselection.property = ours && Answer(request, request.target, property) ? property : None;
  XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
}

void Owner::NextPiece(Window requestor, Atom property) {
  for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
    if (it->requestor != requestor || it->property != property) continue;
    if (it->done) {
      transfers_.erase(it);
      return;
    }
    const std::size_t length = std::min(kPieceBytes, it->bytes->size() - it->sent);
    XChangeProperty(display_, requestor, property, it->type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(it->bytes->data() + it->sent),
                    static_cast<int>(length));
    it->sent += length;
    it->done = length == 0;
    it->lastMs = NowMs();
    return;
  }
}

void Owner::Handle(XEvent& event) {
  switch (event.type) {
    case SelectionRequest:
      Serve(event.xselectionrequest);
      break;
    case SelectionClear:
      if (event.xselectionclear.selection == Clipboard()) lostClipboard_ = true;
      break;
    case SelectionNotify:  // the clipboard manager's answer to SAVE_TARGETS
      if (event.xselection.selection == A(6) && event.xselection.property != None) saved_ = true;
      break;
    case PropertyNotify:
      if (event.xproperty.state == PropertyDelete) {
        NextPiece(event.xproperty.window, event.xproperty.atom);
      }
      break;
    default:
      break;
  }
}

// Xlib may read events while it writes a large piece (so that neither end blocks the other):
// such events wait in its queue, not in the connection, and are handled before any wait.
void Owner::HandToManagerOrServe() {
  if (XGetSelectionOwner(display_, A(6)) != None) {
    XConvertSelection(display_, A(6), A(7), None, window_, time_);
  }
  while (Waiting() && !saved_) {
    XFlush(display_);
    if (XEventsQueued(display_, QueuedAlready) == 0) {
      pollfd connection{ConnectionNumber(display_), POLLIN, 0};
      if (poll(&connection, 1, 1000) > 0 && (connection.revents & (POLLERR | POLLHUP)) != 0) {
        return;
      }
    }
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      Handle(event);
    }
    const long long now = NowMs();
    transfers_.remove_if([now](const Transfer& t) { return now - t.lastMs > kPieceWaitMs; });
  }
}

// All of standard input, read in large pieces: a megabyte a byte at a time would cost more than
// everything else the owner does.
std::string ReadAll() {
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      return text;
    }
  }
}

}  // namespace

int main() {
  std::string text = ReadAll();
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return kNoDisplay;
  XSetErrorHandler(IgnoreErrors);
  Owner owner(display, std::move(text));
  if (!owner.Take()) return kNotOwned;
  XSync(display, False);
  // The first process ends here and tells the player that the text is on the clipboard; the
  // second, no child of the player's any more, serves it.
  const pid_t server = fork();
  if (server != 0) _exit(server > 0 ? kOwned : kNotOwned);
  setsid();
  owner.HandToManagerOrServe();
  return 0;
}
