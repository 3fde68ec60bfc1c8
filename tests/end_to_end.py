"""What the end-to-end tests of the desktops share: their failures and waits, the window manager,
the player's runs and boxes, and the groups of cases that the build registers with ctest, one
test per group, each group run on a session of its own."""

import os
import subprocess
import sys
import tempfile
import time

# Generous: CI machines are slow and busy; a wait ends as soon as its condition holds.
TIMEOUT = 30

# The captions of the player's boxes and windows, and of the recorder's window.
CAPTION = "Wrenly V0.74a"
RECORDER_CAPTION = "Scribbet V0.18a"

# The window manager's own configuration: a tray, click-to-focus, and none of the default
# configuration's key bindings (Alt+F1..F10, Alt+Tab, Alt+digits), which would eat typed keys.
JWM_CONFIG = """<?xml version="1.0"?>
<JWM>
  <Tray x="0" y="-1" height="28" autohide="off"><Dock/></Tray>
  <FocusModel>click</FocusModel>
</JWM>
"""


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(condition, what, timeout=TIMEOUT):
    """Polls `condition` until it gives a true value, and returns that value."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.01)


def macro_bytes(text):
    """A macro as the player reads it: Shift-JIS with CR LF line ends."""
    return "".join(line + "\r\n" for line in text.strip("\n").split("\n")).encode("cp932")


def ended(process):
    """Waits for a player (or another program) to end and returns its exit code; kills it and
    fails when it does not end."""
    try:
        return process.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        process.kill()
        raise Failure("the player did not end")


def next_window(find, answered, what):
    """The one window among those `find()` lists that is not among those answered (which may take
    a moment to go), once it has come."""
    def new():
        windows = [window for window in find() if window not in answered]
        expect(len(windows) <= 1, f"more than one {what}: {windows}")
        return windows[0] if windows else None
    return wait_for(new, what)


class PlayerSession:
    """What the sessions of both desktops share: the processes they start, which end with the
    session, the receiving windows, which end with each case, and the player's runs. A session
    gives `folder`, `tools_dir` and `start_player(macro, **options)`."""

    def __init__(self, tools_dir):
        self.tools_dir = tools_dir
        self.processes = []
        self.receivers = []

    def end_processes(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def close_receivers(self):
        for receiver in self.receivers:
            receiver.close()
        self.receivers = []

    def tool(self, name):
        return os.path.join(self.tools_dir, name)

    def write_macro(self, text):
        path = tempfile.mktemp(prefix="macro-", suffix=".mac", dir=self.folder)
        with open(path, "wb") as f:
            f.write(macro_bytes(text))
        return path

    def play(self, macro, expected_exit=0, **options):
        """Runs the player on a macro to its end, started with the session's options; returns
        its standard error."""
        process = self.start_player(macro, **options)
        try:
            _, err = process.communicate(timeout=TIMEOUT * 2)
        except subprocess.TimeoutExpired:
            process.kill()
            raise Failure(f"the player did not end: {macro!r}")
        err = err.decode("utf-8", "replace")
        expect(process.returncode == expected_exit,
               f"the player ended with {process.returncode}, not {expected_exit}: {err}")
        return err


def start_jwm(spawn, folder, run):
    """Starts jwm through `spawn` with the configuration above, written into `folder`, and waits
    until it has announced itself on the server, which `run` asks with xprop."""
    config = os.path.join(folder, "jwmrc")
    with open(config, "w") as f:
        f.write(JWM_CONFIG)
    spawn(["jwm", "-f", config], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(lambda: "window id" in run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]),
             "jwm to announce itself")


class Groups:
    """Cases by group, with the options of each group's session (given with its first case)."""

    def __init__(self):
        self._groups = {}

    def group(self, name, **options):
        """A decorator that adds a case to the group `name`."""
        def register(case):
            entry = self._groups.setdefault(name, {"options": options, "cases": []})
            entry["cases"].append(case)
            return case
        return register

    def main(self, open_session, prepare=None, after_case=None):
        """The command line of a test script. `--groups` lists the groups for the build;
        `BIN_DIR TOOLS_DIR GROUP` runs the group's cases in order on the session that
        `open_session(bin_dir, tools_dir, **options)` opens, after `prepare(session, **options)`
        when given, closing the receivers and calling `after_case()` when given after each
        case. Exits 1 when a case failed."""
        if sys.argv[1:] == ["--groups"]:
            print(";".join(self._groups))
            sys.exit(0)
        bin_dir, tools_dir, name = sys.argv[1:4]
        entry = self._groups[name]
        session = open_session(bin_dir, tools_dir, **entry["options"])
        failed = 0
        try:
            if prepare:
                prepare(session, **entry["options"])
            for case in entry["cases"]:
                try:
                    case(session)
                    print(f"ok   {case.__name__}", flush=True)
                except (Failure, subprocess.SubprocessError, OSError) as failure:
                    failed += 1
                    print(f"FAIL {case.__name__}: {failure}", flush=True)
                finally:
                    session.close_receivers()
                    if after_case:
                        after_case()
        finally:
            session.close()
        sys.exit(1 if failed else 0)
