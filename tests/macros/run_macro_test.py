#!/usr/bin/env python3
"""Runs one macro test through the real player on the simulated desktop.

  run_macro_test.py PROGRAM_DIR TEST [RUNNER ...]

PROGRAM_DIR holds the player (wrenly, or wrenly.exe for the Windows build) and its default files;
RUNNER, when given, is the command that runs a Windows program here (the Wine wrapper), and the
player then gets Windows paths.

A test is a macro file written in UTF-8; the runner encodes it to Shift-JIS before the player
reads it. Its own comments say what to expect, compared as Shift-JIS bytes:

  ; expect: <trace line>     the next line of the desktop's event trace (all lines, in order);
                             {folder} stands for the program folder and {macro} for the test's
                             macro file as the player names them (a Windows player upper-cases
                             the name after -FILE=), {current} for the program folder as the
                             current folder (getcurrentdir: no separator at its end), written
                             as the trace quotes texts
  ; exit: <n>                the exit code (default 0)
  ; args: <arguments>        more command-line arguments, split at blanks
  ; ini: <key>=<value>       a key of "Wrenly.INI" section Options
  ; without: <file>          the program folder lacks this default file
  ; copy: <path> [<name>]    a file copied byte for byte into the test folder, under its own
                             name or the name given; the path is relative to the test's folder.
                             With "; args: -FILE=<name>" (the last -FILE= counts) the player runs
                             that file as it stands instead of the test's own macro
  ; desktop: <directive>     a line of the simulated desktop's script (UTF-8, as scripts are);
                             {folder} stands for the program folder as the player names it
  ;> <name>: <line>          a line of another file in the test folder (CRLF, Shift-JIS); the
                             name may hold folders, which are made
  ;< <name>: <line>          after the run, the next line of that file, which must hold exactly
                             these lines, each ending in CR LF
  ; encoding: utf-8 [bom]    the test's macro file is written in UTF-8 (with a byte-order mark)
  ; newline: lf              the test's macro file ends its lines in LF alone
  ; only: linux|windows      the test runs only for that system's player; elsewhere it is
                             skipped (exit code 77)
  ; signal: <NAME> when <trace line>
                             sends the real signal SIG<NAME> to the running player as soon as
                             the trace holds that line
  ; check: <line>: <problem> what `wrenly --check` reports of the macro (not of its run; see
                             tests/check/check_corpus_test.py)

Any other comment that begins with one lower-case word and a colon is refused as a directive
the runner does not know, so that a misspelt expectation cannot pass unseen.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time


KEYS = ("expect", "exit", "args", "ini", "without", "copy", "desktop", "signal", "encoding",
        "newline", "only", "check")
SKIPPED = 77
DIRECTIVE = re.compile(r"^;\s*([a-z]+):(.*)$")


class UnknownDirective(Exception):
    pass


def directives(source):
    """The directives as (key, value, line number) in the order they stand."""
    found = []
    for number, line in enumerate(source.splitlines(), 1):
        stripped = line.strip()
        if stripped.startswith((";>", ";<")):
            name, _, text = stripped[2:].strip().partition(":")
            found.append((stripped[1], (name.strip(), text[1:] if text.startswith(" ") else text),
                          number))
            continue
        match = DIRECTIVE.match(stripped)
        if not match:
            continue
        key, value = match.groups()
        if key not in KEYS:
            raise UnknownDirective("line %d: unknown directive %r (known: %s)" % (
                number, key, ", ".join(KEYS)))
        found.append((key, value[1:] if value.startswith(" ") else value, number))
    return found


def sjis(text):
    return text.encode("cp932")


class Player:
    """The player's file name and how paths are written for it: Linux, or Windows under a runner."""

    def __init__(self, player_dir, runner):
        self.runner = runner
        self.name = "wrenly.exe" if runner else "wrenly"
        self.folder = player_dir

    def path(self, path):
        """A path of this machine as the player names it; folders end in the separator."""
        if not self.runner:
            return path
        # Wine shows the whole Linux file system as drive Z:.
        return "Z:" + path.replace("/", "\\")

    def command(self, folder, *args):
        return self.runner + [os.path.join(folder, self.name)] + list(args)


def prepare_folder(player, folder, found, test_folder):
    shutil.copy2(os.path.join(player.folder, player.name), os.path.join(folder, player.name))
    for key, value, _ in found:
        if key == "copy":
            path, _, name = value.strip().partition(" ")
            shutil.copyfile(os.path.join(test_folder, path),
                            os.path.join(folder, name.strip() or os.path.basename(path)))
    missing = {value for key, value, _ in found if key == "without"}
    ini_keys = [value for key, value, _ in found if key == "ini"]
    for name in ("Wrenly.INI", "Scribbet.INI"):
        if name in missing:
            continue
        with open(os.path.join(player.folder, name), "rb") as f:
            data = f.read()
        if name == "Wrenly.INI" and ini_keys:
            # The first key of a name wins, so the test's keys go first.
            keys = b"".join(sjis(k) + b"\r\n" for k in ini_keys)
            data = data.replace(b"[Options]\r\n", b"[Options]\r\n" + keys, 1)
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    others = {}
    for key, value, _ in found:
        if key == ">":
            others.setdefault(value[0], []).append(value[1])
    for name, lines in others.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(b"".join(sjis(line) + b"\r\n" for line in lines))


def macro_bytes(source, found):
    """The test's own macro file as the directives ask: Shift-JIS or UTF-8, CR LF or LF."""
    encoding = next((v.split() for k, v, _ in found if k == "encoding"), ["cp932"])
    newline = next((v for k, v, _ in found if k == "newline"), "crlf")
    data = source.encode("utf-8") if encoding[0] == "utf-8" else sjis(source)
    if "bom" in encoding[1:]:
        data = b"\xef\xbb\xbf" + data
    return data if newline == "lf" else data.replace(b"\n", b"\r\n")


def quoted(text):
    """A text as the trace shows it inside quotes: a backslash doubled."""
    return text.replace("\\", "\\\\")


def named(folder, name, any_case):
    """The path of a file of the test folder; with any_case, whatever the letter case of its
    name, as a Windows player may have written it."""
    path = os.path.join(folder, name)
    if not any_case or os.path.exists(path):
        return path
    parent, base = os.path.split(path)
    if os.path.isdir(parent):
        for entry in os.listdir(parent):
            if entry.lower() == base.lower():
                return os.path.join(parent, entry)
    return path


def file_failures(folder, found, any_case):
    """How the files named by ";<" differ from what the test expects of them."""
    expected = {}
    for key, value, number in found:
        if key == "<":
            expected.setdefault(value[0], []).append(value[1])
    failures = []
    for name, lines in expected.items():
        want = b"".join(sjis(line) + b"\r\n" for line in lines)
        path = named(folder, name, any_case)
        got = open(path, "rb").read() if os.path.exists(path) else None
        if got != want:
            failures.append("file %s:\n  expected: %r\n  actual:   %r" % (name, want, got))
    return failures


def main():
    player_dir, test_path, runner = sys.argv[1], sys.argv[2], sys.argv[3:]
    player = Player(player_dir, runner)
    with open(test_path, encoding="utf-8") as f:
        source = f.read()
    try:
        found = directives(source)
    except UnknownDirective as unknown:
        print(unknown)
        return 1
    only = next((v.strip() for k, v, _ in found if k == "only"), None)
    if only is not None and only != ("windows" if runner else "linux"):
        print("skipped: the test is for %s only" % only)
        return SKIPPED
    with tempfile.TemporaryDirectory(prefix="wrenly-macro-") as folder:
        prepare_folder(player, folder, found, os.path.dirname(os.path.abspath(test_path)))
        macro = os.path.join(folder, "test.mac")
        with open(macro, "wb") as f:
            f.write(macro_bytes(source, found))
        folder_name = player.path(os.path.realpath(folder) + "/")
        script = os.path.join(folder, "desktop.txt")
        with open(script, "wb") as f:
            f.write(b"".join(v.replace("{folder}", folder_name).encode("utf-8") + b"\n"
                             for k, v, _ in found if k == "desktop"))
        trace = os.path.join(folder, "trace.txt")
        args = player.command(folder, "--headless", "--trace=" + player.path(trace),
                              "--trace-encoding=cp932", "--desktop-script=" + player.path(script),
                              "-FILE=" + player.path(macro))
        for key, value, _ in found:
            if key == "args":
                args += value.split()
        env = dict(os.environ, XDG_RUNTIME_DIR=folder)
        done = run_player(args, folder, env,
                          next((v for k, v, _ in found if k == "signal"), None), trace)
        with open(trace, "rb") as f:
            actual = f.read().splitlines()
        program_folder = quoted(folder_name)
        macro_name = quoted(player.path(macro).upper() if runner else macro)
        current = quoted(player.path(os.path.realpath(folder)))
        expected = [(sjis(v.replace("{folder}", program_folder).replace("{macro}", macro_name)
                          .replace("{current}", current)),
                     number) for k, v, number in found if k == "expect"]
        failures = file_failures(folder, found, bool(runner))
    want_exit = int(next((v for k, v, _ in found if k == "exit"), "0"))
    for i in range(max(len(expected), len(actual))):
        want, number = expected[i] if i < len(expected) else (None, None)
        got = actual[i] if i < len(actual) else None
        if want != got:
            where = ("the expectation of test line %d" % number if number
                     else "no expectation (the test's expectations end before it)")
            failures.append("trace line %d, %s:\n  expected: %s\n  actual:   %s" % (
                i + 1, where, show(want), show(got)))
            break
    if done.returncode != want_exit:
        failures.append("exit code %d, expected %d" % (done.returncode, want_exit))
    if failures:
        print("\n".join(failures))
        print("stderr:\n" + done.stderr.decode("utf-8", "replace"))
        print("whole trace:\n" + "\n".join(show(line) for line in actual))
        return 1
    return 0


def run_player(args, folder, env, signal_spec, trace):
    if signal_spec is None:
        return subprocess.run(args, cwd=folder, stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=120, env=env)
    name, _, line = signal_spec.partition(" when ")
    player = subprocess.Popen(args, cwd=folder, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    try:
        wait_for_trace_line(trace, sjis(line), player)
        player.send_signal(getattr(signal, "SIG" + name))
        out, err = player.communicate(timeout=120)
    finally:
        if player.poll() is None:
            player.kill()
            player.communicate()
    return subprocess.CompletedProcess(args, player.returncode, out, err)


def wait_for_trace_line(trace, line, player, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and player.poll() is None:
        if os.path.exists(trace):
            with open(trace, "rb") as f:
                if line in f.read().splitlines():
                    return
        time.sleep(0.01)
    raise RuntimeError("the player ended or never traced %r" % line)


def show(line):
    if line is None:
        return "(none)"
    try:
        return line.decode("cp932")
    except UnicodeDecodeError:
        return repr(line)


if __name__ == "__main__":
    sys.exit(main())
