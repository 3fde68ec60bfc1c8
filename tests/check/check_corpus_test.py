#!/usr/bin/env python3
"""Runs `wrenly --check` over every macro of the suite that runs cleanly, and the examples.

  check_corpus_test.py PROGRAM_DIR [RUNNER ...]

A macro test runs cleanly when its run is expected to end with exit code 0 and to show no error
box ("Err：" in no expected trace line), with the default options (no "ini:" directive) and as a
macro file (neither -TSR nor another -FILE= among its "args:", which the check is given too). Such a macro is checked as the runner would give it to
the player, in a folder with the other files its ";>" directives make, and the check must find
nothing, unless the macro says what it must find:

  ; check: <line>: <problem>   one line of the check's report, without the file name (the
                               macro's own lines; a problem of another file is named
                               <file>:<line>: <problem>)

The examples are checked where they stand and must be silent. Last, the command line: --check
without a macro, or with -TSR, is refused with exit code 2, and a macro that does not exist is a
problem like any other.
"""
import glob
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "macros"))
import run_macro_test  # noqa: E402  the runner's own reading of the directives


def runs_cleanly(found):
    exit_code = next((v for k, v, _ in found if k == "exit"), "0").strip()
    if exit_code != "0":
        return False
    if any(k == "ini" for k, _, _ in found):
        return False
    arguments = " ".join(v for k, v, _ in found if k == "args").upper().split()
    if "-TSR" in arguments or any(a.startswith("-FILE=") for a in arguments):
        return False
    return not any(k == "expect" and "Err：" in v for k, v, _ in found)


def check(player, program_folder, folder, macro_name, arguments=()):
    done = subprocess.run(player.command(program_folder, "--check", "-FILE=" + macro_name,
                                         *arguments), cwd=folder,
                          stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
    return done.returncode, done.stdout.decode("utf-8", "replace").splitlines()


def check_test(player, path):
    """The failures of one macro test, or None when it does not run cleanly."""
    with open(path, encoding="utf-8") as f:
        source = f.read()
    found = run_macro_test.directives(source)
    if not runs_cleanly(found):
        return None
    expected = [v if ":" in v.split(" ", 1)[0][:-1] else "test.mac:" + v
                for k, v, _ in found if k == "check"]
    with tempfile.TemporaryDirectory(prefix="wrenly-check-") as folder:
        run_macro_test.prepare_folder(player, folder, found, os.path.dirname(os.path.abspath(path)))
        with open(os.path.join(folder, "test.mac"), "wb") as f:
            f.write(run_macro_test.macro_bytes(source, found))
        arguments = " ".join(v for k, v, _ in found if k == "args").split()
        code, lines = check(player, folder, folder, "test.mac", arguments)
    if player.runner:  # a Windows player upper-cases the name after -FILE=
        lines = ["test.mac:" + line[9:] if line.startswith("TEST.MAC:") else line
                 for line in lines]
    want_code = 1 if expected else 0
    if lines != expected or code != want_code:
        return "%s: exit code %d (expected %d)\n  expected: %s\n  reported: %s" % (
            os.path.basename(path), code, want_code, expected, lines)
    return ""


def command_line_failures(player, player_dir):
    failures = []
    with tempfile.TemporaryDirectory(prefix="wrenly-check-") as folder:
        for arguments, want_code, want_lines in (
                ([], 2, []),
                (["-FILE=x.hot", "-TSR"], 2, []),
                (["-FILE=missing.mac"], 1, ["missing.mac: no such file: missing.mac"])):
            done = subprocess.run(player.command(player_dir, "--check", *arguments), cwd=folder,
                                  stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
            lines = done.stdout.decode("utf-8", "replace").splitlines()
            if player.runner:  # a Windows player upper-cases the name after -FILE=
                lines = [line.lower() for line in lines]
            if done.returncode != want_code or lines != want_lines:
                failures.append("--check %s: exit code %d (expected %d), reported %s" % (
                    " ".join(arguments), done.returncode, want_code, lines))
    return failures


def main():
    player_dir, runner = sys.argv[1], sys.argv[2:]
    player = run_macro_test.Player(player_dir, runner)
    failures = []
    checked = 0
    for path in sorted(glob.glob(os.path.join(ROOT, "tests", "macros", "*.mac"))):
        failure = check_test(player, path)
        if failure is None:
            continue
        checked += 1
        if failure:
            failures.append(failure)
    examples = os.path.join(ROOT, "examples")
    for path in sorted(glob.glob(os.path.join(examples, "*.mac"))):
        checked += 1
        code, lines = check(player, player_dir, examples, player.path(path))
        if code != 0 or lines:
            failures.append("%s: exit code %d\n  reported: %s" % (path, code, lines))
    failures += command_line_failures(player, player_dir)
    print("checked %d macros" % checked)
    if failures:
        print("\n".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
