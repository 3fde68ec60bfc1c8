#!/usr/bin/env python3
"""The headless recorder as a program: a script of input in, the macro lines out as bytes
(Shift-JIS, CR LF), the options file's window and self-click rule applied, and a script it cannot
read refused with the line named and nothing written.

headless_recorder_test.py BIN_DIR [EMULATOR...]"""

import os
import subprocess
import sys
import tempfile

SCRIPT = b"""; what the user did
0    down [Shift]
10   down A
20   up A
30   up [Shift]
40   timecount on
50   down [LClick] 512,384
60   up [LClick]
75   down [MClick] 20,20
90   down [OEM-240]
125  down [PageUp]
900  down [PageUp]
"""
EXPECTED = (b"KEY [Shift]++ \r\nKEY A\r\nKEY [Shift]-- \r\nLCLICK 512,384\r\n"
            b"delay 75\r\nKEY [PageUp]\r\n")


def run(command, folder):
    return subprocess.run(command, cwd=folder, capture_output=True, timeout=60)


def main():
    bin_dir, emulator = os.path.abspath(sys.argv[1]), sys.argv[2:]
    program = os.path.join(bin_dir, "scribbet")
    scribbet = emulator + [program + ".exe" if os.path.exists(program + ".exe") else program]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "events"), "wb") as f:
            f.write(SCRIPT)
        with open(os.path.join(folder, "selfclick.INI"), "wb") as f:
            f.write(b"[Options]\r\nselfclick=1\r\n")
        cases = [
            ("the lines on standard output", ["-events=events"], EXPECTED),
            ("a middle click on the window with selfclick=1",
             ["-events=events", "-ini=selfclick.INI"],
             EXPECTED.replace(b"delay 75\r\nKEY [PageUp]", b"delay 25\r\nKEY [MClick] 20,20\r\n"
                              b"delay 50\r\nKEY [PageUp]")),
        ]
        for what, arguments, expected in cases:
            result = run(scribbet + arguments, folder)
            if result.returncode != 0 or result.stdout != expected:
                failures.append(f"{what}: exit {result.returncode}, {result.stdout!r} "
                                f"{result.stderr!r}")
        result = run(scribbet + ["-events=events", "-lines=out.MAC"], folder)
        with open(os.path.join(folder, "out.MAC"), "rb") as f:
            if result.returncode != 0 or f.read() != EXPECTED:
                failures.append(f"-lines=: exit {result.returncode}")
        with open(os.path.join(folder, "bad"), "wb") as f:
            f.write(b"0 down A\r\n5 down [Nothing]\r\n")
        result = run(scribbet + ["-events=bad", "-lines=bad.MAC"], folder)
        if (result.returncode != 1 or b"line 2: no key is named [Nothing]" not in result.stderr
                or os.path.exists(os.path.join(folder, "bad.MAC"))):
            failures.append(f"a bad script: exit {result.returncode}, {result.stderr!r}")
    for failure in failures:
        print("FAIL " + failure)
    print(f"{4 - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
