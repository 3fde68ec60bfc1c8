#!/usr/bin/env python3
"""The step of the build that fills a program folder with its starter files, run twice (a build,
then an update) over a folder that already holds a user's own menu and a changed example: both
stay as they were, every missing file comes whole, and no partial copy is left.

a_build_keeps_the_users_files.py CMAKE SCRIPT SOURCE ENTRIES"""

import os
import subprocess
import sys
import tempfile

cmake, script, source, entries = sys.argv[1:5]
USERS = {"Wrenly.MNU": b":mine\r\nmine.mac\r\n", os.path.join("examples", "hello.mac"): b"KEY x\r\n"}


def fill(folder):
    subprocess.run([cmake, f"-DSOURCE={source}", f"-DFOLDER={folder}", f"-DENTRIES={entries}",
                    "-P", script], check=True)


def files(root):
    return sorted(os.path.relpath(os.path.join(folder, name), root)
                  for folder, _, names in os.walk(root) for name in names)


def starter(entry):
    """The files an entry gives a program folder: {name in the folder: path in the source}."""
    path = os.path.join(source, entry)
    name = os.path.basename(entry)
    if not os.path.isdir(path):
        return {name: path}
    return {os.path.join(name, inner): os.path.join(path, inner) for inner in files(path)}


def read(path):
    with open(path, "rb") as f:
        return f.read()


failures = []
with tempfile.TemporaryDirectory() as folder:
    for name, data in USERS.items():
        os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    fill(folder)
    fill(folder)
    expected = {}
    for entry in entries.split(";"):
        expected.update(starter(entry))
    got = files(folder)
    if got != sorted(expected):
        failures.append(f"the folder holds {got}, not {sorted(expected)}")
    for name, path in expected.items():
        data = read(os.path.join(folder, name))
        want = USERS.get(name) or read(path)
        if data != want:
            failures.append(f"{name} holds {data[:40]!r}, not {want[:40]!r}")
print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
