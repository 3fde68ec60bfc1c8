#!/usr/bin/env python3
"""Each stop signal ends a READ that waits on a FIFO whose writer sends nothing: the player ends
through its one shutdown path, with the signal's exit code, and the key it held is released. The
signal is sent once the player is seen blocked in the read's wait, so that a stop noticed only
between lines cannot pass.

  a_stop_ends_a_read_that_waits_on_a_pipe.py PROGRAM_DIR
"""
import os
import signal
import subprocess
import sys
import time

from player_folder import PlayerFolder

SIGNALS = [(signal.SIGINT, 130), (signal.SIGTERM, 143), (signal.SIGHUP, 129)]


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.02)
    return condition()


def waiting_in_the_read(pid):
    """Whether the player's thread is blocked in the read's wait: a poll of the pipe and the stop
    request's descriptor with no time limit (the only wait of the macro once Shift is held)."""
    try:
        with open(f"/proc/{pid}/syscall") as f:
            words = f.read().split()
        with open(f"/proc/{pid}/stat") as f:
            state = f.read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return False
    poll, ppoll = {"x86_64": ("7", "271"), "aarch64": (None, "73")}[os.uname().machine]
    if state != "S" or len(words) < 4 or int(words[2], 16) != 2:
        return False
    no_limit = int(words[3], 16)
    # poll(fds, 2, -1), or ppoll(fds, 2, NULL, ...)
    return (words[0] == poll and no_limit & 0xFFFFFFFF == 0xFFFFFFFF) or \
        (words[0] == ppoll and no_limit == 0)


def trace(folder):
    try:
        with open(folder.file("trace.txt"), encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def main():
    folder = PlayerFolder(sys.argv[1])
    os.mkfifo(folder.file("pipe"))
    # The test holds a writer that never writes, so the player's read waits.
    writer = os.open(folder.file("pipe"), os.O_RDWR)
    folder.write_macro("read.mac", ["DIM %s", "KEY [SHIFT]++", "OPEN pipe INPUT 1", "READ 1 %s"])
    failures = []
    try:
        for sent, expected in SIGNALS:
            name = signal.Signals(sent).name
            player = folder.start("read.mac")
            if not wait_for(lambda: "key down 0x10" in trace(folder), 30):
                failures.append(f"{name}: the macro never held Shift")
            if not wait_for(lambda: waiting_in_the_read(player.pid), 30):
                failures.append(f"{name}: the player was never seen waiting in the read")
            player.send_signal(sent)
            try:
                _, err = player.communicate(timeout=20)
            except subprocess.TimeoutExpired:
                player.kill()
                _, err = player.communicate()
                failures.append(f"{name}: the player still waited 20 s after the signal")
                continue
            if player.returncode != expected:
                failures.append(f"{name}: exit code {player.returncode}, expected {expected}: "
                                f"{err.decode(errors='replace')}")
            if "key up 0x10" not in trace(folder):
                failures.append(f"{name}: the held Shift was not released")
            os.remove(folder.file("trace.txt"))
    finally:
        os.close(writer)
        folder.close()
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
