"""A private X server for the end-to-end tests: Xvfb, optionally the jwm window manager, receiving
windows, and runs of the real player. Every process started here ends with the session."""

import contextlib
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from end_to_end import (CAPTION, TIMEOUT, Failure, PlayerSession, expect,  # noqa: E402,F401
                        start_jwm, wait_for)
from xvfb_server import start_xvfb  # noqa: E402


class Receiver:
    """A window of tests/x11/receiver.cpp and the events it logged."""

    def __init__(self, process, log_path):
        self.process = process
        self.log_path = log_path
        self.window = wait_for(self._ready, "the receiving window to be mapped and focused")

    def _ready(self):
        for line in self.lines():
            if line.startswith("ready "):
                return int(line.split()[1])
        if self.process.poll() is not None:
            raise Failure(f"the receiver ended with {self.process.returncode}")
        return None

    def lines(self):
        with open(self.log_path, encoding="utf-8") as log:
            return [line.rstrip("\n") for line in log if line.endswith("\n")]

    def events(self, kind):
        """The logged events of a kind ("key" or "button"), each a list of its words."""
        return [line.split()[1:] for line in self.lines() if line.startswith(kind + " ")]

    def wait_events(self, kind, count):
        """Waits until at least `count` events of the kind have come, and returns them."""
        wait_for(lambda: len(self.events(kind)) >= count,
                 f"{count} {kind} events (have {self.events(kind)})")
        return self.events(kind)

    def key_presses(self, count):
        """The keysym names of the first `count` key presses, once they all have come."""
        presses = lambda: [e[1] for e in self.events("key") if e[0] == "press"]
        wait_for(lambda: len(presses()) >= count,
                 f"{count} key presses (have {presses()})")
        return presses()

    def close(self):
        self.process.kill()
        self.process.wait()


class TextField:
    """A window of tests/x11/text_field.cpp and the texts it logged."""

    def __init__(self, process, log_path):
        self.process = process
        self.log_path = log_path
        self.window = None

    def lines(self):
        with open(self.log_path, encoding="utf-8") as log:
            return [line.rstrip("\n") for line in log if line.endswith("\n")]

    def text(self):
        texts = [line[5:] for line in self.lines() if line.startswith("text ")]
        return texts[-1] if texts else ""

    def wait_text(self, text):
        wait_for(lambda: self.text() == text, f"the field to hold {text!r} (has {self.text()!r})")

    def close(self):
        self.process.kill()
        self.process.wait()


class Picture:
    """A window of tests/x11/picture.cpp, which shows the picture of `expected_pixel`."""

    def __init__(self, process, log_path):
        self.process = process
        self.log_path = log_path
        self.window = wait_for(self._ready, "the picture window to be painted")

    def _ready(self):
        with open(self.log_path, encoding="utf-8") as log:
            for line in log:
                if line.startswith("ready "):
                    return int(line.split()[1])
        if self.process.poll() is not None:
            raise Failure(f"the picture window ended with {self.process.returncode}")
        return None

    @staticmethod
    def expected_pixel(x, y):
        """The colour at x,y of the window's inside, as the language writes colours: 0x00BBGGRR."""
        red, green, blue = x // 16 * 40 % 256, y // 16 * 60 % 256, (x // 16 + y // 16) * 30 % 256
        return red | green << 8 | blue << 16

    def close(self):
        self.process.kill()
        self.process.wait()


class Session(PlayerSession):
    """One private X server of the size `screen`. `wm`: start jwm. `shm`: the server offers shared
    memory (MIT-SHM).
    Players run from the build's program folder or from a copy of it without the Qt module,
    whose message boxes answer by themselves."""

    def __init__(self, bin_dir, tools_dir, wm, shm=True, screen="1024x768x24"):
        super().__init__(tools_dir)
        self.bin_dir = bin_dir
        self.wm = wm
        self.folder = tempfile.mkdtemp(prefix="wrenly-x11-")
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8")
        self.env.pop("WAYLAND_DISPLAY", None)
        try:
            self._start_server(screen, [] if shm else ["-extension", "MIT-SHM"])
            if wm:
                self._start_window_manager()
            self.noqt_folder = self._program_folder_without_qt()
        except BaseException:
            self.close()
            raise

    def _spawn(self, args, **kwargs):
        kwargs.setdefault("env", self.env)
        process = subprocess.Popen(args, **kwargs)
        self.processes.append(process)
        return process

    def _start_server(self, screen, extra_args):
        display = start_xvfb(self._spawn, ["-screen", "0", screen, "-nolisten", "tcp",
                                           "-noreset"] + extra_args)
        expect(display, "Xvfb did not start")
        self.env["DISPLAY"] = display

    def stop_server(self):
        """Ends the X server: every client's connection breaks."""
        self.processes[0].terminate()
        self.processes[0].wait(timeout=TIMEOUT)

    def _start_window_manager(self):
        start_jwm(self._spawn, self.folder, self.run)

    def _program_folder_without_qt(self):
        folder = os.path.join(self.folder, "noqt")
        os.mkdir(folder)
        for name in ("wrenly", "wrenly-input-guard", "wrenly-clipboard", "Wrenly.INI",
                     "Scribbet.INI"):
            shutil.copy2(os.path.join(self.bin_dir, name), folder)
        return folder

    def close(self):
        self.end_processes()
        shutil.rmtree(self.folder, ignore_errors=True)

    def run(self, args, check=True):
        """Runs a helper program to its end and returns its output."""
        result = subprocess.run(args, env=self.env, capture_output=True, text=True,
                                timeout=TIMEOUT)
        if check and result.returncode != 0:
            raise Failure(f"{args} failed with {result.returncode}: {result.stderr}")
        return result.stdout

    def receiver(self, title="receiver", geometry=(100, 100, 400, 300)):
        """A new window that has the keyboard; under the window manager it is also the active
        window, as one the user clicked, so that the manager grabs no click on it."""
        log = tempfile.mktemp(prefix="receiver-", suffix=".log", dir=self.folder)
        open(log, "w").close()
        process = self._spawn([self.tool("x11_receiver"), log, title] + [str(v) for v in geometry])
        receiver = Receiver(process, log)
        self.receivers.append(receiver)
        if self.wm:
            self.xdotool("windowactivate", "--sync", receiver.window)
        return receiver

    def picture(self, title="picture", geometry=(50, 60, 128, 96)):
        """A new window that shows the picture of Picture.expected_pixel."""
        log = tempfile.mktemp(prefix="picture-", suffix=".log", dir=self.folder)
        open(log, "w").close()
        process = self._spawn([self.tool("x11_picture"), log, title] + [str(v) for v in geometry])
        picture = Picture(process, log)
        self.receivers.append(picture)
        if self.wm:
            self.xdotool("windowactivate", "--sync", picture.window)
        return picture

    def start_player(self, macro, qt=False, env=None):
        """Starts `wrenly` on a macro text; without `qt` from the folder without the Qt module."""
        folder = self.bin_dir if qt else self.noqt_folder
        return self._spawn([os.path.join(folder, "wrenly"), "-FILE=" + self.write_macro(macro)],
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           **({"env": env} if env else {}))

    def keys_down(self, *keysyms):
        """The keys among `keysyms` and the mouse buttons that the server holds down."""
        lines = self.run([self.tool("x11_key_probe")] + list(keysyms)).splitlines()
        keys = {line.split()[0] for line in lines[:-1] if line.endswith(" down")}
        buttons = set(lines[-1].split()[1:])
        return keys | {"button" + b for b in buttons}

    def xdotool(self, *args):
        return self.run(["xdotool"] + [str(a) for a in args])

    @contextlib.contextmanager
    def held(self, keysym):
        """Holds a key down for the `with` block, and releases it however the block ends, so that
        a failing case leaves no key down for the next case of the session. The server repeats
        no key meanwhile: a repeated press would reach whatever window comes up, a box the
        block waits for among them."""
        self.run(["xset", "r", "off"])
        try:
            self.xdotool("keydown", keysym)
            try:
                yield
            finally:
                self.xdotool("keyup", keysym)
        finally:
            self.run(["xset", "r", "on"])

    def keyboard_grabbed(self):
        """Whether some client holds the keyboard grabbed, as a menu that has taken it does."""
        return self.run([self.tool("x11_key_probe"), "--grab"]).strip() == "grabbed"

    def answer_box(self, key="Return", caption=CAPTION):
        """Answers the player's next message box by its caption: focuses it and presses a key."""
        window = self.xdotool("search", "--sync", "--onlyvisible", "--name", caption).split()[0]
        has_wm = "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"])
        self.xdotool("windowactivate" if has_wm else "windowfocus", "--sync", window)
        self.xdotool("key", key)

    def clipboard(self, selection="clipboard"):
        """The text of a selection as xclip reads it; None when xclip gets none."""
        result = subprocess.run(["xclip", "-o", "-selection", selection], env=self.env,
                                capture_output=True, timeout=TIMEOUT)
        return result.stdout.decode("utf-8") if result.returncode == 0 else None

    def set_clipboard(self, text):
        """Puts a text on CLIPBOARD with xclip, which stays to serve it until another client
        takes the selection."""
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], env=self.env,
                       input=text.encode("utf-8"), check=True, timeout=TIMEOUT,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def clipboard_owners(self):
        """The clipboard's owner processes that players of this session started."""
        path = os.path.join(self.noqt_folder, "wrenly-clipboard")
        owners = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                if os.readlink(f"/proc/{pid}/exe") == path:
                    owners.append(int(pid))
            except OSError:
                pass
        return owners

    def text_field(self, title="field"):
        """A Qt window holding one line of text, active and with the keyboard."""
        log = tempfile.mktemp(prefix="field-", suffix=".log", dir=self.folder)
        open(log, "w").close()
        process = self._spawn([self.tool("x11_text_field"), log, title],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        field = TextField(process, log)
        self.receivers.append(field)
        window = self.xdotool("search", "--sync", "--onlyvisible", "--name", f"^{title}$")
        field.window = int(window.split()[0])
        if self.wm:
            self.xdotool("windowactivate", "--sync", field.window)
        wait_for(lambda: "ready" in field.lines(), "the field to take the keyboard")
        return field

    def device_enabled(self, name):
        output = self.run(["xinput", "list-props", name])
        for line in output.splitlines():
            if "Device Enabled" in line:
                return line.split()[-1] == "1"
        raise Failure(f"xinput shows no Device Enabled for {name}: {output}")
