// Another client's hotkey: an X client that grabs a key on the root window, as a hotkey tool
// does. The tests let it hold a key the player then asks for; the hotkey benchmark makes it the
// peer that starts a command on each press.
//
// x11_key_grabber KEYSYM [COMMAND ARGS...]
//   prints "grabbed" once the grab holds (exit code 2 when another client holds it), then runs
//   COMMAND to its end on every press of the key, until killed
#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

bool refused = false;

int OnError(Display*, XErrorEvent* error) {
  refused = refused || error->error_code == BadAccess;
  return 0;
}

void Run(char** command) {
  const pid_t child = fork();
  if (child == 0) {
    execvp(command[0], command);
    _exit(127);
  }
  if (child > 0) waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 1;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const KeyCode keycode = XKeysymToKeycode(display, XStringToKeysym(argv[1]));
  if (keycode == 0) return 1;
  XSetErrorHandler(OnError);
  const Window root = DefaultRootWindow(display);
  XGrabKey(display, keycode, 0, root, False, GrabModeAsync, GrabModeAsync);
  XSync(display, False);
  if (refused) return 2;
  std::puts("grabbed");
  std::fflush(stdout);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == KeyPress && argc > 2) Run(argv + 2);
  }
}
