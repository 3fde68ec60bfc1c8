"""Starting a private Xvfb for the end-to-end tests and learning its display number.

By default the server picks a free display. When several developers share a machine, each may
keep to numbers of their own: WRENLY_TEST_DISPLAYS="91-99" makes the server take the first free
one of that range."""

import os
import subprocess


def displays():
    """The display numbers to try in order; [None] when the server may pick any."""
    chosen = os.environ.get("WRENLY_TEST_DISPLAYS")
    if not chosen:
        return [None]
    first, _, last = chosen.partition("-")
    return [f":{n}" for n in range(int(first), int(last or first) + 1)]


def start_xvfb(spawn, args):
    """Starts Xvfb with `args` through `spawn` (which keeps the process) and returns ":N" once the
    server is ready, or None when no display of the allowed ones could be had."""
    for display in displays():
        read_end, write_end = os.pipe()
        # -displayfd: the server writes its display number when it is ready; a display that is
        # taken ends the server at once, and the pipe with it.
        spawn(["Xvfb"] + ([display] if display else []) + ["-displayfd", str(write_end)] + args,
              pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            number = pipe.readline().strip()
        if number:
            return ":" + number.decode()
    return None
