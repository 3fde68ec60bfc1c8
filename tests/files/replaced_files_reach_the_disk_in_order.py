#!/usr/bin/env python3
"""Every file the player and the recorder replace reaches the disk before it takes the old one's
place, and its new place after: traced (strace -f), each save runs write, fsync of the new file,
the rename over the old one, fsync of the folder, in that order. A power cut cannot be staged
here; this order is what makes the file survive one.

  replaced_files_reach_the_disk_in_order.py PROGRAM_DIR
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "signals"))
from player_folder import PlayerFolder  # noqa: E402

CALLS = "openat,write,fsync,fdatasync,rename,renameat,renameat2,link,linkat,close"
LINE = re.compile(r"^(\d+)\s+(\w+)\((.*)\)\s+=\s+(-?\d+)")


def traced_environment(runtime):
    """The players' environment under strace. A sanitizer build's leak check cannot work in a
    traced process and ends it, so it is left out there; every other check stays."""
    options = os.environ.get("ASAN_OPTIONS", "")
    return dict(os.environ, XDG_RUNTIME_DIR=runtime,
                ASAN_OPTIONS=(options + ":" if options else "") + "detect_leaks=0")


def calls(trace_path):
    """(pid, name, arguments, result) of each finished call, with the halves that strace split
    between processes joined again."""
    pending = {}
    with open(trace_path, encoding="utf-8", errors="replace") as f:
        for raw in f:
            line = raw.rstrip("\n")
            pid = line.split(None, 1)[0]
            if line.endswith("<unfinished ...>"):
                pending[pid] = line[: -len("<unfinished ...>")].rstrip()
                continue
            resumed = re.match(r"^(\d+)\s+<\.\.\. \w+ resumed>(.*)$", line)
            if resumed:
                line = pending.pop(pid, "") + resumed.group(2)
            found = LINE.match(line)
            if found:
                yield found.group(1), found.group(2), found.group(3), int(found.group(4))


def quoted(arguments):
    return re.findall(r'"((?:[^"\\]|\\.)*)"', arguments)


def check_save(events, target, cwd):
    """None when `target` was saved in the order that survives a power cut, else what is wrong."""
    def names(path):
        return [os.path.normpath(os.path.join(cwd, name)) for name in quoted(path)[-1:]]
    renames = [i for i, (_, name, args, result) in enumerate(events)
               if name.startswith("rename") and result == 0 and names(args) == [target]]
    links = [i for i, (_, name, args, result) in enumerate(events)
             if name == "linkat" and result == 0 and names(args) == [target]]
    placed = (renames or links)
    if not placed:
        return "never renamed into place"
    at = placed[-1]
    pid, name, args, _ = events[at]
    source = quoted(args)[0]
    # The descriptor that wrote the new file: opened under its temporary name, or unnamed and
    # linked to it through /proc.
    fd = None
    for i in range(at - 1, -1, -1):
        p, n, a, r = events[i]
        if p != pid:
            continue
        names = quoted(a)
        if n == "linkat" and names[-1:] == [source] and names[0].startswith("/proc/self/fd/"):
            fd, source = int(names[0].rsplit("/", 1)[1]), None
            continue
        if n == "openat" and r >= 0 and (source is None and fd == r or names[:1] == [source]):
            fd, opened = r, i
            break
    else:
        return "no file descriptor wrote it"
    own = [(n, i) for i, (p, n, a, r) in enumerate(events[opened:at], opened)
           if p == pid and a.split(",", 1)[0] == str(fd)]
    writes = [i for n, i in own if n == "write"]
    syncs = [i for n, i in own if n in ("fsync", "fdatasync")]
    if not writes:
        return "nothing written before its rename"
    if not syncs or syncs[-1] < writes[-1]:
        return "not flushed between its last write and its rename"
    folder = os.path.dirname(target)
    for i in range(at + 1, len(events)):
        p, n, a, r = events[i]
        if p == pid and n == "openat" and r >= 0 and "O_DIRECTORY" in a and \
                quoted(a)[:1] and os.path.normpath(os.path.join(cwd, quoted(a)[0])) == folder:
            later = [e for e in events[i + 1:] if e[0] == pid and e[1] == "fsync" and
                     e[2].split(",", 1)[0] == str(r)]
            if later:
                return None
    return "its folder not flushed after the rename"


def main():
    folder = PlayerFolder(sys.argv[1])
    failures = []
    try:
        with open(folder.file("source.txt"), "wb") as f:
            f.write(b"x" * 300000)
        folder.write_macro("saves.mac", [
            "WRITEINI settings.ini Settings counter 1",
            "SET %0 (copyfile source.txt copy.txt true)",
            "CAPTURE shot.bmp 0,0 10,10"])
        with open(folder.file("events"), "wb") as f:
            f.write(b"0 down A\n10 up A\n")
        trace = folder.file("strace.txt")
        recorder = os.path.join(os.path.abspath(sys.argv[1]), "scribbet")
        for command in (
                [folder.file("wrenly"), "--headless", "-FILE=" + folder.file("saves.mac")],
                [recorder, "-events=" + folder.file("events"), "-lines=" + folder.file("out.MAC")]):
            done = subprocess.run(["strace", "-f", "-qq", "-s", "0", "-e", "trace=" + CALLS,
                                   "-o", trace] + command, cwd=folder.path,
                                  stdin=subprocess.DEVNULL, capture_output=True, timeout=120,
                                  env=traced_environment(folder.path))
            if done.returncode != 0:
                failures.append("%s ended with %d: %s" % (
                    os.path.basename(command[0]), done.returncode, done.stderr[-500:]))
                continue
            events = list(calls(trace))
            targets = ["out.MAC"] if command[0] == recorder else [
                "settings.ini", "copy.txt", "shot.bmp"]
            for name in targets:
                problem = check_save(events, os.path.normpath(folder.file(name)), folder.path)
                if problem:
                    failures.append("%s: %s" % (name, problem))
    finally:
        folder.close()
    for failure in failures:
        print(failure)
    if not failures:
        print("every save: write, fsync, rename, fsync of the folder")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
