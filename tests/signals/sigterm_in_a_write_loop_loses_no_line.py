#!/usr/bin/env python3
"""A real SIGTERM in the middle of an endless WRITE loop: the player ends through its one shutdown
path, and every line written before the signal is in the file, in order, none of them torn.

  sigterm_in_a_write_loop_loses_no_line.py PROGRAM_DIR
"""
import os
import signal
import sys
import time

from player_folder import PlayerFolder
from replayable_random import replayable_random

LINE = "line %d of the loop, long enough that the buffer fills and is written out many times"


def check(data):
    """None when the file holds lines 1 to n exactly, each ending in CR LF; else what is wrong."""
    if not data.endswith(b"\r\n"):
        return "the file does not end in CR LF: %r" % data[-60:]
    lines = data[:-2].split(b"\r\n")
    for number, line in enumerate(lines, 1):
        if line != (LINE % number).encode():
            return "line %d is %r" % (number, line[:100])
    return None


def main():
    chooser = replayable_random()
    folder = PlayerFolder(sys.argv[1])
    folder.write_macro("loop.mac", [
        "DIM %i", "OPEN out.txt OUTPUT 1", ":loop", "INC %i",
        'WRITE 1 (& "line " %i " of the loop, long enough that the buffer fills and is written '
        'out many times")', "GOTO :loop"])
    failures = []
    try:
        for attempt in range(5):
            if os.path.exists(folder.file("out.txt")):
                os.remove(folder.file("out.txt"))
            player = folder.start("loop.mac")
            # Some blocks written out, then a moment that falls anywhere within a block.
            deadline = time.monotonic() + 30
            while time.monotonic() < deadline and player.poll() is None:
                if os.path.exists(folder.file("out.txt")) and \
                        os.path.getsize(folder.file("out.txt")) > 256 * 1024:
                    break
                time.sleep(0.005)
            time.sleep(chooser.uniform(0, 0.05))
            player.send_signal(signal.SIGTERM)
            _, err = player.communicate(timeout=60)
            with open(folder.file("out.txt"), "rb") as f:
                data = f.read()
            problem = check(data)
            if player.returncode != 143:
                problem = "exit code %d: %s" % (player.returncode, err.decode(errors="replace"))
            if problem:
                failures.append("attempt %d: %s" % (attempt + 1, problem))
            else:
                print("attempt %d: %d whole lines" % (attempt + 1, data.count(b"\r\n")))
    finally:
        folder.close()
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
