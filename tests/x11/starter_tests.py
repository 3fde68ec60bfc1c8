#!/usr/bin/env python3
"""A fresh copy of the build's program folder starts every mode with the starter files the build
put there: the menu of Wrenly.MNU runs its examples, resident mode registers every hotkey of
Wrenly.hot, and the recorder's save adds its entry to that menu.

starter_tests.py BIN_DIR TOOLS_DIR GROUP
The group runs on an X server of its own under jwm."""

import os
import shutil
import signal
import subprocess
import tempfile

from x11_session import CAPTION, Failure, Session, TIMEOUT, expect, wait_for
from x11_tests import ended, wait_for_menu
from end_to_end import Groups  # noqa: E402

GROUPS = Groups()
group = GROUPS.group

# What a user's copy of the program holds: the programs, their helpers and the files beside them.
COPY = ("wrenly", "scribbet", "wrenly-input-guard", "wrenly-clipboard", "libwrenly_qt.so",
        "Wrenly.INI", "Scribbet.INI", "Wrenly.MNU", "Wrenly.hot", "examples", "docs")
RECORDER_CAPTION = "Scribbet V0.18a"
# The three boxes of examples/hello.mac.
HELLO_BOXES = 3


def fresh_copy(session):
    folder = tempfile.mkdtemp(prefix="copy-", dir=session.folder)
    for name in COPY:
        source = os.path.join(session.bin_dir, name)
        target = os.path.join(folder, name)
        if os.path.isdir(source):
            shutil.copytree(source, target)
        else:
            shutil.copy2(source, target)
    return folder


def read(folder, name):
    with open(os.path.join(folder, name), "rb") as f:
        return f.read()


def start(session, folder, *args, **kwargs):
    return session._spawn([os.path.join(folder, "wrenly"), *args], cwd=folder,
                          stdout=subprocess.DEVNULL, **kwargs)


@group("starter", wm=True)
def the_starter_menu_runs_an_example(session):
    folder = fresh_copy(session)
    player = start(session, folder, stderr=subprocess.PIPE)
    wait_for_menu(session)
    session.xdotool("key", "1")
    for _ in range(HELLO_BOXES):
        session.answer_box()
    expect(ended(player) == 0, f"{player.returncode}: {player.stderr.read()!r}")


@group("starter", wm=True)
def escape_ends_the_starter_menu(session):
    player = start(session, fresh_copy(session), stderr=subprocess.PIPE)
    wait_for_menu(session)
    session.xdotool("key", "Escape")
    expect(ended(player) == 0, f"{player.returncode}: {player.stderr.read()!r}")


@group("starter", wm=True)
def resident_mode_registers_every_starter_hotkey(session):
    folder = fresh_copy(session)
    entries = [line for line in read(folder, "Wrenly.hot").split(b"\r\n")
               if line.lower().startswith(b"hotkey=")]
    notices = os.path.join(folder, "notices.txt")
    with open(notices, "wb") as err:
        player = start(session, folder, "-TSR", stderr=err)

    def registered():
        if player.poll() is not None:
            raise Failure(f"the player ended with {player.returncode}")
        with open(notices, "rb") as f:
            return f.read().count(b"registered as id") == len(entries)
    wait_for(registered, f"{len(entries)} registered hotkeys")
    # The first entry greets with a box; its key is grabbed once the notice is out.
    session.xdotool("key", "ctrl+alt+shift+w")
    session.answer_box()
    player.send_signal(signal.SIGTERM)
    expect(ended(player) == 128 + signal.SIGTERM, player.returncode)
    with open(notices, "rb") as f:
        told = f.read().decode("utf-8", "replace")
    expect(told.count("registered as id") == len(entries), told)


@group("starter", wm=True)
def the_recorders_save_adds_its_entry_to_the_starter_menu(session):
    folder = fresh_copy(session)
    starter = read(folder, "Wrenly.MNU")
    recorder = session._spawn([os.path.join(folder, "scribbet")], cwd=folder,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    window = session.xdotool("search", "--sync", "--onlyvisible", "--name",
                             f"^{RECORDER_CAPTION}$").split()[0]
    session.xdotool("windowactivate", "--sync", window)
    session.xdotool("key", "alt+q")
    dialog = session.xdotool("search", "--sync", "--onlyvisible", "--name", "Save As").split()[0]
    session.xdotool("windowactivate", "--sync", dialog)
    copy = os.path.join(folder, "mine.MAC")
    session.xdotool("type", "--delay", "5", copy)
    session.xdotool("key", "Return")
    try:
        recorder.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        recorder.kill()
        raise Failure("scribbet did not end after the save dialog")
    expect(recorder.returncode == 0, f"{recorder.returncode}: {recorder.stderr.read()!r}")
    menu = read(folder, "Wrenly.MNU")
    expect(menu.startswith(starter) and menu.endswith(b":mine\r\n" + copy.encode() + b"\r\n"),
           menu[len(starter) - 20:])


if __name__ == "__main__":
    GROUPS.main(lambda bin_dir, tools_dir, wm: Session(bin_dir, tools_dir, wm))
