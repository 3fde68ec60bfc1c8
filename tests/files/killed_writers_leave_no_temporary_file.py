#!/usr/bin/env python3
"""Players killed outright (SIGKILL) at random moments while they replace files leave no
temporary file for good: once a later run has written the same files, none is left beside them,
and each file is whole. The loop writes an INI value, copies a file of a megabyte and writes a
numbered file, as macros do.

  killed_writers_leave_no_temporary_file.py PROGRAM_DIR [SEED]
"""
import os
import random
import re
import signal
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "signals"))
from player_folder import PlayerFolder  # noqa: E402

KILLS = 50
SOURCE = b"".join(b"line %06d of the source\r\n" % n for n in range(40000))
# Both forms of a temporary name: ".NAME.tmpPID-N" on Linux, "NAME.tmpPID-N" on Windows.
TEMPORARY = re.compile(r"\.tmp\d+-\d+$")


def writes(loop):
    lines = ["DIM %i %r", "OPEN numbered.txt OUTPUT 1"]
    if loop:
        lines.append(":loop")
    lines += ["INC %i", "WRITEINI settings.ini Settings counter %i",
              "SET %r (copyfile source.txt copy.txt true)", "WRITE 1 %i"]
    if loop:
        lines.append("GOTO :loop")
    return lines + ["CLOSE 1"]


def main():
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else random.randrange(1 << 32)
    print("seed", seed)
    chance = random.Random(seed)
    folder = PlayerFolder(sys.argv[1])
    failures = []
    try:
        with open(folder.file("source.txt"), "wb") as f:
            f.write(SOURCE)
        folder.write_macro("loop.mac", writes(True))
        folder.write_macro("once.mac", writes(False))
        for _ in range(KILLS):
            player = folder.start("loop.mac")
            time.sleep(chance.uniform(0.02, 0.3))
            player.send_signal(signal.SIGKILL)
            player.communicate(timeout=60)
        player = folder.start("once.mac")
        player.communicate(timeout=60)
        if player.returncode != 0:
            failures.append("the later run ended with %d" % player.returncode)
        strays = sorted(name for name in os.listdir(folder.path) if TEMPORARY.search(name))
        if strays:
            failures.append("left behind: " + " ".join(strays))
        with open(folder.file("copy.txt"), "rb") as f:
            if f.read() != SOURCE:
                failures.append("copy.txt is not a whole copy")
        with open(folder.file("settings.ini"), "rb") as f:
            if f.read() != b"[Settings]\r\ncounter=1\r\n":
                failures.append("settings.ini is not whole")
    finally:
        folder.close()
    for failure in failures:
        print(failure)
    if not failures:
        print("%d kills, no temporary file left after a later run" % KILLS)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
