#!/usr/bin/env python3
"""A loop of SIGKILLs at random moments while the player writes INI values: the INI file is
always whole, every other key as it was and the written key with its old or its new value. Each
kill comes after the player has written the file at least once, at a random moment after that;
the seed of the moments is printed.

  sigkill_during_ini_writes_leaves_a_whole_file.py PROGRAM_DIR
"""
import os
import signal
import sys
import time

from player_folder import PlayerFolder
from replayable_random import replayable_random

KEYS = 300
KILLS = 40


def original():
    lines = ["[Settings]", "counter=0"]
    lines += ["key%d=value %d %s" % (n, n, "x" * 40) for n in range(KEYS)]
    lines += ["[Other]", "kept=yes"]
    return "".join(line + "\r\n" for line in lines).encode()


def check(data):
    """None when the file is whole: every other line as it was, one counter of a number."""
    lines = data.split(b"\r\n")
    counters = [line for line in lines if line.startswith(b"counter=")]
    rest = [line for line in lines if not line.startswith(b"counter=")]
    expected_rest = [line for line in original().split(b"\r\n") if not line.startswith(b"counter=")]
    if len(counters) != 1 or rest != expected_rest or not counters[0][8:].isdigit():
        return "the file is not whole: %r" % data[:200]
    return None


def state(folder):
    """What tells one version of the file from another: its inode (a write that replaces the
    file makes a new one), its time of change and its bytes."""
    status = os.stat(folder.file("settings.ini"))
    with open(folder.file("settings.ini"), "rb") as f:
        return status.st_ino, status.st_mtime_ns, f.read()


def wait_for_a_write(folder, player, before):
    """Waits until the running player has changed the file from `before`; None when it has,
    else what went wrong."""
    deadline = time.monotonic() + 30
    while state(folder) == before:
        if player.poll() is not None:
            return "the player ended with %d before it wrote" % player.returncode
        if time.monotonic() > deadline:
            return "the player wrote nothing in 30 s"
        time.sleep(0.002)
    return None


def main():
    chooser = replayable_random()
    folder = PlayerFolder(sys.argv[1])
    with open(folder.file("settings.ini"), "wb") as f:
        f.write(original())
    folder.write_macro("writes.mac", [
        "DIM %i", ":loop", "INC %i", "WRITEINI settings.ini Settings counter %i", "GOTO :loop"])
    failures = []
    try:
        for attempt in range(KILLS):
            before = state(folder)
            player = folder.start("writes.mac")
            problem = wait_for_a_write(folder, player, before)
            # A random moment past the first write, not a wait for an event.
            time.sleep(chooser.uniform(0, 0.1))
            player.send_signal(signal.SIGKILL)
            player.communicate(timeout=60)
            with open(folder.file("settings.ini"), "rb") as f:
                problem = problem or check(f.read())
            if problem:
                failures.append("kill %d: %s" % (attempt + 1, problem))
                break
    finally:
        folder.close()
    for failure in failures:
        print(failure)
    if not failures:
        print("%d kills, the file whole after each" % KILLS)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
