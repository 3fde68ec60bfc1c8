#!/usr/bin/env python3
"""Two players started with -TSR at once: the one that loses the race for the resident lock says
"既に常駐しています" and ends, and never goes resident beside the other.

The race is staged, not waited for: the first player is held (pause_at_first_flock) after it has
looked at the lock and before it takes it; the second goes resident in that moment; then the
first goes on.

  two_resident_starts_at_once.py PROGRAM_DIR PAUSE_LIBRARY
"""
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "signals"))
from player_folder import PlayerFolder  # noqa: E402

REFUSAL = "既に常駐しています"


def wait_for(what, condition, seconds=60):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise RuntimeError("never came: " + what)
        time.sleep(0.01)


def trace_has(path, text):
    if not os.path.exists(path):
        return False
    with open(path, "rb") as f:
        data = f.read()
    return text.encode("utf-8") in data or text.encode("cp932") in data


def start(folder, name, script, env):
    return subprocess.Popen(
        [folder.file("wrenly"), "--headless", "--trace=" + folder.file(name + ".trace"),
         "--desktop-script=" + folder.file(script), "-FILE=" + folder.file("hot.mac"), "-TSR"],
        cwd=folder.path, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
        stderr=subprocess.PIPE, env=dict(os.environ, XDG_RUNTIME_DIR=folder.path, **env))


def main():
    folder = PlayerFolder(sys.argv[1])
    library = os.path.abspath(sys.argv[2])
    players = []
    try:
        # The hotkey's macro waits on a FIFO whose writer (this test) sends nothing, so the
        # resident player stays until it is told to stop.
        folder.write_macro("hot.mac", ["hotkey=[F5]", "DIM %s", "OPEN held INPUT 1", "READ 1 %s"])
        for name in ("held", "told", "go"):
            os.mkfifo(folder.file(name))
        writer = os.open(folder.file("held"), os.O_RDWR)
        with open(folder.file("press.txt"), "w") as f:
            f.write("hotkey 116 0 at ms 0\n")
        with open(folder.file("nothing.txt"), "w") as f:
            f.write("")
        first = start(folder, "first", "nothing.txt", {
            "LD_PRELOAD": library, "WRENLY_PAUSE_TOLD": folder.file("told"),
            "WRENLY_PAUSE_GO": folder.file("go")})
        players.append(first)
        with open(folder.file("told"), "rb") as told:
            told.readline()
        second = start(folder, "second", "press.txt", {})
        players.append(second)
        wait_for("the second player resident and in its hotkey's macro",
                 lambda: trace_has(folder.file("second.trace"), "hotkey press"))
        with open(folder.file("go"), "wb") as go:
            go.write(b"go\n")
        first_out = first.communicate(timeout=60)[1]
        second.send_signal(signal.SIGTERM)
        second.communicate(timeout=60)
        os.close(writer)
        failures = []
        if trace_has(folder.file("first.trace"), "hotkey register"):
            failures.append("the player that lost the race went resident too")
        if not trace_has(folder.file("first.trace"), REFUSAL):
            failures.append("the player that lost the race did not say " + REFUSAL)
        if first.returncode != 0:
            failures.append("the player that lost the race ended with %d" % first.returncode)
        if second.returncode != 128 + signal.SIGTERM:
            failures.append("the resident player ended with %d" % second.returncode)
    finally:
        for player in players:
            if player.poll() is None:
                player.kill()
                player.communicate()
        folder.close()
    for failure in failures:
        print(failure)
    if failures:
        print("stderr of the first player:", first_out.decode("utf-8", "replace"))
        return 1
    print("the second start is refused")
    return 0


if __name__ == "__main__":
    sys.exit(main())
