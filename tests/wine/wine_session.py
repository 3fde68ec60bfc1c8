"""A private X server with the jwm window manager for the end-to-end tests of the Windows build,
Wine programs started on it in the prefix of $WINEPREFIX, and the message boxes that they show
answered from outside. Every process started here ends with the session."""

import os
import shutil
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from end_to_end import (CAPTION, TIMEOUT, Failure, PlayerSession, expect,  # noqa: E402,F401
                        start_jwm, wait_for)
from xvfb_server import start_xvfb  # noqa: E402

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"


def windows_path(path):
    """A Unix path as Wine's drive Z: shows it."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class Session(PlayerSession):
    """One private X server with jwm, and Wine on it. `display` (":N") names the server to start;
    by default the server picks a free one."""

    def __init__(self, bin_dir, tools_dir, display=None):
        prefix = os.environ.get("WINEPREFIX")
        if not prefix or not os.path.isdir(prefix):
            raise Failure("WINEPREFIX must name the Wine prefix made for the tests")
        super().__init__(tools_dir)
        self.bin_dir = bin_dir
        self.folder = tempfile.mkdtemp(prefix="wrenly-wine-")
        self.env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all", LC_ALL="C.UTF-8")
        self.env.pop("WAYLAND_DISPLAY", None)
        try:
            self._start_server(display)
            self._start_window_manager()
            self._start_wine()
        except BaseException:
            self.close()
            raise

    def _spawn(self, args, **kwargs):
        process = subprocess.Popen(args, env=self.env, **kwargs)
        self.processes.append(process)
        return process

    def _start_server(self, display):
        common = ["-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"]
        if display:
            self._spawn(["Xvfb", display] + common, stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
            self.env["DISPLAY"] = display
            wait_for(lambda: self.run(["xdpyinfo"], check=False, quiet=True) is not None,
                     "the X server")
            return
        display = start_xvfb(self._spawn, common)
        expect(display, "Xvfb did not start")
        self.env["DISPLAY"] = display

    def _start_window_manager(self):
        # Wine windows stall on hiding and lose the focus on a bare server.
        start_jwm(self._spawn, self.folder, self.run)

    def _start_wine(self):
        """Starts the prefix's Wine server and services afresh on this X server: its desktop
        process binds to the display that is there when it starts, for the server's lifetime."""
        self._stop_wine()
        quiet = dict(env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL, timeout=TIMEOUT)
        subprocess.run([WINESERVER, "-p"], check=True, **quiet)
        subprocess.run([WINE, "wineboot"], check=True, **quiet)

    def _stop_wine(self):
        subprocess.run([WINESERVER, "-k"], env=self.env, stderr=subprocess.DEVNULL)
        subprocess.run([WINESERVER, "-w"], env=self.env, timeout=TIMEOUT)

    def close(self):
        self._stop_wine()
        self.end_processes()
        shutil.rmtree(self.folder, ignore_errors=True)

    def run(self, args, check=True, quiet=False):
        """Runs a helper program to its end and returns its output (None when it failed and
        `quiet`)."""
        result = subprocess.run(args, env=self.env, capture_output=True, timeout=TIMEOUT)
        if result.returncode != 0:
            if quiet:
                return None
            if check:
                raise Failure(f"{args} failed with {result.returncode}: {result.stderr!r}")
        return result.stdout.decode("utf-8", "replace")

    def wine(self, program, *args, **kwargs):
        """Starts a Windows program; it ends with the session."""
        return self._spawn([WINE, program] + [str(a) for a in args], **kwargs)

    def probe(self, *args):
        """The output of tests/wine/probe.cpp."""
        return self.run([WINE, self.tool("wine_probe.exe")] + [str(a) for a in args])

    def keys_down(self, *vks):
        """The virtual keys among `vks` that Wine holds down."""
        lines = self.probe("keys", *vks).splitlines()
        return {int(line.split()[0]) for line in lines if line.endswith(" down")}

    def xdotool(self, *args, check=True):
        return self.run(["xdotool"] + [str(a) for a in args], check=check)

    def visible_windows(self, name):
        """The visible X windows whose name matches the regular expression `name`."""
        return self.xdotool("search", "--onlyvisible", "--name", name, check=False).split()

    def answer(self, window, keys):
        """Brings a window to the front and presses keys (xdotool names) in it."""
        self.xdotool("windowactivate", "--sync", window, check=False)
        self.xdotool("key", "--delay", 30, *keys.split())

    # ---- the player ---------------------------------------------------------------------------

    def program_folder(self, options=None):
        """A folder holding the player and its options files, the options changed as given
        (section Options)."""
        folder = tempfile.mkdtemp(prefix="bin-", dir=self.folder)
        for name in ("wrenly.exe", "Wrenly.INI", "Scribbet.INI"):
            shutil.copy2(os.path.join(self.bin_dir, name), folder)
        if options:
            path = os.path.join(folder, "Wrenly.INI")
            with open(path, "rb") as f:
                lines = f.read().decode("cp932").splitlines()
            for key, value in options.items():
                lines = [f"{key}={value}" if line.startswith(key + "=") else line
                         for line in lines]
            with open(path, "wb") as f:
                f.write(("\r\n".join(lines) + "\r\n").encode("cp932"))
        return folder

    def start_player(self, macro, options=None):
        """Starts wrenly.exe on a macro text, with its options changed as given."""
        player = os.path.join(self.program_folder(options), "wrenly.exe")
        return self.wine(player, "-FILE=" + windows_path(self.write_macro(macro)),
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)



class Receiver:
    """A window of tests/wine/receiver.cpp and the messages it logged."""

    def __init__(self, session, title, rect, colour=0xFFFFFF):
        self.log_path = tempfile.mktemp(prefix="receiver-", suffix=".log", dir=session.folder)
        left, top, right, bottom = rect
        self.process = session.wine(session.tool("wine_receiver.exe"),
                                    windows_path(self.log_path), title, left, top,
                                    right - left, bottom - top, f"{colour:x}")
        words = wait_for(self._ready, f"the receiver {title!r} to be shown and focused")
        self.window = int(words[0])
        self.rect = tuple(int(v) for v in words[1].split(","))
        self.client = tuple(int(v) for v in words[2].split(","))
        session.receivers.append(self)

    def _ready(self):
        for words in self.lines("ready"):
            return words
        if self.process.poll() is not None:
            raise Failure(f"the receiver ended with {self.process.returncode}")
        return None

    def lines(self, kind):
        """The logged lines of a kind, each as the list of its words after the kind."""
        try:
            with open(self.log_path, encoding="utf-8") as log:
                return [line.split()[1:] for line in log
                        if line.endswith("\n") and line.startswith(kind + " ")]
        except FileNotFoundError:
            return []

    def wait_lines(self, kind, count):
        wait_for(lambda: len(self.lines(kind)) >= count,
                 f"{count} {kind} lines (have {self.lines(kind)})")
        return self.lines(kind)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class BoxAnswerer:
    """Answers, from a thread of its own, every box whose title ends in " / " and key names by
    pressing those keys, as a person would."""

    def __init__(self, session):
        self.session = session
        self.answered = []
        self.stop = threading.Event()
        self.thread = threading.Thread(target=self._answer, daemon=True)
        self.thread.start()

    def _answer(self):
        while not self.stop.wait(0.05):
            for window in self.session.visible_windows(" / "):
                if window in self.answered:
                    continue
                name = self.session.xdotool("getwindowname", window, check=False).strip()
                if " / " not in name:
                    continue
                self.answered.append(window)
                self.session.answer(window, name.rsplit(" / ", 1)[1])

    def close(self):
        self.stop.set()
        self.thread.join()
