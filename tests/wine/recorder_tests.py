#!/usr/bin/env python3
"""The recorder of the Windows build under Wine, as far as Wine delivers input: xdotool types and
clicks into a Wine window of ours while scribbet.exe records through raw input, Alt+Q quits and
the save dialog is cancelled; the macro it saved is played back by wrenly.exe into a fresh window.

recorder_tests.py BIN_DIR TOOLS_DIR GROUP      (recorder_tests.py --groups lists the groups)
WINEPREFIX names the prefix to run in."""

import os
import shutil
import subprocess
import tempfile

from wine_session import (WINE, Failure, Receiver, Session, TIMEOUT, expect, wait_for,
                          windows_path)
from end_to_end import RECORDER_CAPTION as CAPTION, Groups  # noqa: E402

GROUPS = Groups()
group = GROUPS.group


def presses(key_lines):
    """The keys pressed, in order: the recorder records presses, and a key typed while Shift is
    held is released before Shift when played back, whichever went up first when typed."""
    return [words[1] for words in key_lines if words[0] == "down"]


def start_recorder(session):
    folder = tempfile.mkdtemp(prefix="recorder-", dir=session.folder)
    for name in ("scribbet.exe", "Scribbet.INI"):
        shutil.copy2(os.path.join(session.bin_dir, name), folder)
    process = session.wine(os.path.join(folder, "scribbet.exe"), stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE)
    window = wait_for(lambda: session.visible_windows(f"^{CAPTION}$"), "the recorder's window")[0]
    return folder, process, window


def quit_and_cancel(session, process, window):
    session.answer(window, "alt+q")
    dialog = wait_for(lambda: session.visible_windows("^Save As$"), "the save dialog")[0]
    session.answer(dialog, "Escape")
    try:
        process.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("scribbet.exe did not end after the save dialog")
    expect(process.returncode == 0, f"scribbet.exe ended with {process.returncode}")


@group("recorder")
def a_recording_plays_back_the_same_keys_and_clicks(session):
    folder, process, window = start_recorder(session)
    typing = Receiver(session, "receiver", (300, 200, 700, 500))
    session.xdotool("search", "--sync", "--onlyvisible", "--name", "^receiver$")
    session.xdotool("type", "--delay", "40", "Hi")
    session.xdotool("key", "--delay", "40", "Return", "F5")
    x, y = typing.client[0] + 50, typing.client[1] + 60
    session.xdotool("mousemove", "--sync", x, y, "click", "1")
    typed = presses(typing.wait_lines("key", 10))
    clicks = typing.wait_lines("button", 2)
    # The click's line shows in the recorder's window once it has been recorded.
    wait_for(lambda: f"LCLICK {x},{y}" in session.probe("box", CAPTION), "the click's line")
    quit_and_cancel(session, process, window)
    with open(os.path.join(folder, "Wrenly.MAC"), "rb") as f:
        data = f.read()
    lines = data.decode("cp932").split("\r\n")
    recorded = lines[:lines.index("KEY [Alt]++ ")] if "KEY [Alt]++ " in lines else lines
    expect(recorded == ["KEY [Shift]++ ", "KEY H", "KEY [Shift]-- ", "KEY I", "KEY [RET]",
                        "KEY [F5]", f"LCLICK {x},{y}"], recorded)
    typing.close()

    replay = Receiver(session, "replay", (300, 200, 700, 500))
    session.xdotool("search", "--sync", "--onlyvisible", "--name", "^replay$")
    # The saved file itself, Alt+Q and all, played by the player.
    player = session.wine(os.path.join(session.program_folder(), "wrenly.exe"),
                          "-FILE=" + windows_path(os.path.join(folder, "Wrenly.MAC")))
    expect(player.wait(timeout=TIMEOUT * 2) == 0, f"wrenly.exe ended with {player.returncode}")
    played = presses(replay.wait_lines("key", 10))
    expect(played[:len(typed)] == typed, f"played {played}, typed {typed}")
    expect(replay.wait_lines("button", 2)[:2] == clicks, replay.lines("button"))


@group("recorder")
def a_logoff_while_recording_keeps_the_recording_beside_the_macro(session):
    """A logoff tells the windows that the session ends, and ends the program once they have
    answered: what was recorded is kept in Wrenly-recovered.MAC, Wrenly.MAC is left alone."""
    folder, process, window = start_recorder(session)
    typing = Receiver(session, "receiver", (300, 200, 700, 500))
    session.xdotool("search", "--sync", "--onlyvisible", "--name", "^receiver$")
    session.xdotool("type", "--delay", "40", "ab")
    typing.wait_lines("key", 4)
    wait_for(lambda: "KEY B" in session.probe("box", CAPTION), "the lines in the recorder")
    session.run([WINE, "wineboot", "--end-session"])
    recovered = os.path.join(folder, "Wrenly-recovered.MAC")
    wait_for(lambda: os.path.exists(recovered), "the recovery file")
    with open(recovered, "rb") as f:
        data = f.read()
    expect(data == b"KEY A\r\nKEY B\r\n", data)
    expect(not os.path.exists(os.path.join(folder, "Wrenly.MAC")), "Wrenly.MAC was written")
    try:
        process.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("scribbet.exe did not end with the session")
    typing.close()


if __name__ == "__main__":
    GROUPS.main(lambda bin_dir, tools_dir: Session(
        bin_dir, tools_dir, os.environ.get("WRENLY_TEST_DISPLAY")))
