#!/usr/bin/env python3
"""End-to-end tests of the Windows build under Wine: the real player types and clicks into Wine
windows of ours, shows its boxes and ends in order; the backend's own tests run against real
Wine windows. Everything runs on a private X server with the jwm window manager.

wine_tests.py BIN_DIR TOOLS_DIR GROUP      (wine_tests.py --groups lists the groups)
BIN_DIR holds wrenly.exe and its files, TOOLS_DIR the receiver, the probe and the backend tests.
WINEPREFIX names the prefix to run in; WRENLY_TEST_DISPLAY (":N"), if set, the X display to start.
Each group runs on an X server of its own; it goes on after a failing case and fails at its end."""

import glob
import os
import signal
import subprocess
import sys
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "images"))
from picture_files import channel_distance, read_bitmap, read_jpeg  # noqa: E402

from wine_session import (CAPTION, WINE, BoxAnswerer, Failure, Receiver, Session, TIMEOUT,
                          expect, wait_for, windows_path)
from end_to_end import Groups, ended, next_window  # noqa: E402

GROUPS = Groups()
group = GROUPS.group

VK_SHIFT, VK_CONTROL = 16, 17


def receiver(session, title="receiver", rect=(100, 100, 600, 500), colour=0xFFFFFF):
    """A receiver that has the keyboard, as a window the user clicked would."""
    window = Receiver(session, title, rect, colour)
    session.xdotool("search", "--sync", "--onlyvisible", "--name", f"^{title}$")
    return window


# ---- keys -----------------------------------------------------------------------------------

# What reaches the window: "down|up vk scan extended". The older style gives a plain key no scan
# code; SendInput gives every key its scan code; the extended keys carry the flag in both.
KEY_STYLES = [
    ("0", ["down 65 0 0", "up 65 0 0", "down 37 75 1", "up 37 75 1", "down 46 83 1",
           "up 46 83 1"]),
    ("1", ["down 65 30 0", "up 65 30 0", "down 37 75 1", "up 37 75 1", "down 46 83 1",
           "up 46 83 1"]),
]


@group("keys")
def keys_reach_the_window_in_both_styles(session):
    for sendinput, expected in KEY_STYLES:
        window = receiver(session)
        session.play("KEY a [LEFT] [DEL]", options={"sendinput": sendinput})
        got = [" ".join(words) for words in window.wait_lines("key", len(expected))]
        expect(got == expected, f"sendinput={sendinput}: {got}")
        window.close()


@group("keys")
def characters_no_key_types_are_named_on_standard_error(session):
    window = receiver(session)
    # Such a character sends the key code 255, which the system delivers as it is.
    err = session.play("KEY a あい b")
    got = [" ".join(words[:2]) for words in window.wait_lines("key", 8)]
    expect(got == ["down 65", "up 65", "down 255", "up 255", "down 255", "up 255", "down 66",
                   "up 66"], got)
    notice = ("wrenly: KEY: no key types あい, so nothing was typed for them; "
              "SEND and PASTE type text\n")
    expect(err == notice, f"standard error: {err!r}")


@group("keys")
def held_keys_are_released_when_the_macro_ends(session):
    window = receiver(session)
    session.play("KEY [SHIFT]++ [CTRL]++ x")
    got = [" ".join(words[:2]) for words in window.wait_lines("key", 6)]
    expect(got == ["down 16", "down 17", "down 88", "up 88", "up 16", "up 17"], got)
    expect(session.keys_down(VK_SHIFT, VK_CONTROL) == set(), "keys stayed down")


@group("keys")
def a_stop_releases_held_keys(session):
    # Wine turns SIGINT into the console's Ctrl+C, which the player takes as a request to stop.
    receiver(session)
    player = session.start_player("KEY [SHIFT]++ [CTRL]++\n:loop\nDELAY 20\nGOTO :loop")
    wait_for(lambda: session.keys_down(VK_SHIFT, VK_CONTROL) == {VK_SHIFT, VK_CONTROL},
             "the player to hold Shift and Ctrl")
    player.send_signal(signal.SIGINT)
    code = player.wait(timeout=TIMEOUT)
    expect(code == 128 + signal.SIGINT, f"exit code {code}")
    expect(session.keys_down(VK_SHIFT, VK_CONTROL) == set(), "keys stayed down after the stop")


# ---- the mouse ------------------------------------------------------------------------------

# Under Wine the receiver's own process tells the Wine server of the pointer moves it sees on the
# X server, a moment after they happen: without a pause, the report of one click's move could
# put the pointer back after the next line has moved it, just before that line's click. Windows
# has no such lag.
@group("mouse")
def clicks_land_where_the_pointer_is_put(session):
    for sendinput in ("0", "1"):
        window = receiver(session, rect=(50, 80, 850, 680))
        session.play("LCLICK 300,200\nDELAY 200\nRCLICK 310,210\nDELAY 200\nSETORIGIN 100,50\n"
                     "LCLICK 200,150\nDELAY 200\nSETORIGIN 0,0\nMOVETO 400,300\nDELAY 200\n"
                     "WHEEL -2", options={"sendinput": sendinput})
        x, y = window.client
        at = lambda px, py: f"{px - x},{py - y}"
        got = [" ".join(words) for words in window.wait_lines("button", 6)]
        expect(got == [f"left down {at(300, 200)}", f"left up {at(300, 200)}",
                       f"right down {at(310, 210)}", f"right up {at(310, 210)}",
                       f"left down {at(300, 200)}", f"left up {at(300, 200)}"],
               f"sendinput={sendinput}: {got}")
        got = [" ".join(words) for words in window.wait_lines("wheel", 1)]
        expect(got == ["-240 400,300"], f"sendinput={sendinput}: {got}")
        window.close()


# ---- message boxes --------------------------------------------------------------------------

def player_box(session, answered=()):
    return next_window(lambda: session.visible_windows(f"^{CAPTION}$"), answered,
                       "message box of the player")


# MESSAGE asks Yes/No/Cancel; the macro types the answer it got into the receiver. Enter takes
# the first button, Escape Cancel. Escape answers a box here, so another key is the break key.
ANSWERS = [("Return", "yes"), ("Escape", "cancel"), ("Tab Return", "no")]


@group("dialogs")
def message_boxes_show_japanese_and_their_answers_reach_the_macro(session):
    text = "日本語のテキスト"
    for keys, answer in ANSWERS:
        window = receiver(session)
        player = session.start_player(f'SETBREAKKEY [F12]\nMESSAGE %0 "{text}"\nDELAY 500\n'
                                      'KEY %0')
        box = player_box(session)
        shown = session.probe("box", CAPTION)
        expect(f"Static {text}" in shown.splitlines(), f"the box shows {shown!r}")
        session.answer(box, keys)
        try:
            code = player.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"the box answered with {keys} did not end the run")
        expect(code == 0, f"{keys}: exit code {code}")
        typed = "".join(chr(int(words[0])) for words in window.wait_lines("char", len(answer)))
        expect(typed == answer, f"{keys} gave {typed!r}")
        window.close()


@group("dialogs")
def a_stop_closes_the_box_that_waits(session):
    # An unknown command gives the error box, then the question whether to go on: a Yes/No box,
    # which has no Cancel button and is closed all the same.
    player = session.start_player("FOO")
    error = player_box(session)
    session.answer(error, "Return")
    question = player_box(session, answered=[error])
    player.send_signal(signal.SIGINT)
    code = player.wait(timeout=TIMEOUT)
    expect(code == 128 + signal.SIGINT, f"exit code {code}")
    expect(session.visible_windows(f"^{CAPTION}$") == [], f"box {question} stayed")


# ---- programs, the clipboard and text -----------------------------------------------------------

@group("text")
def paste_send_and_the_clipboard_reach_the_window_at_the_caret(session):
    window = receiver(session)
    session.play('PASTEKEY API-CARET\nPASTE "貼り付け"\nSEND "かa"\nSEND "b" IMECHAR\n'
                 'CLIPBRD "最後の テキスト"')
    expect(window.wait_lines("paste", 1) == [["貼り付け"]], window.lines("paste"))
    got = [words[0] for words in window.wait_lines("char", 1)]
    expect(got == ["97"], f"WM_CHAR {got}")
    got = [words[0] for words in window.wait_lines("imechar", 2)]
    expect(got == [str(ord("か")), "98"], f"WM_IME_CHAR {got}")
    expect(session.probe("clipboard") == "最後の テキスト", "the clipboard after the player")


@group("text")
def exec_waits_for_a_windows_program_only_when_told(session):
    marker = os.path.join(session.folder, "marker")
    probe = windows_path(session.tool("wine_probe.exe"))
    session.play(f'EXEC """{probe}"" sleep 700 ""{windows_path(marker)}""" TRUE')
    expect(os.path.exists(marker), "EXEC with TRUE returned before the program had ended")
    os.remove(marker)
    # The program shares the player's standard streams: the player's end is waited for, not the
    # end of its output.
    player = session.start_player(f'EXEC """{probe}"" sleep 1500 ""{windows_path(marker)}"""')
    expect(player.wait(timeout=TIMEOUT) == 0, player.returncode)
    expect(not os.path.exists(marker), "EXEC without TRUE waited for the program")
    wait_for(lambda: os.path.exists(marker), "the program to run on after the player")


# ---- captures --------------------------------------------------------------------------------

@group("capture")
def captures_hold_what_the_screen_shows(session):
    """A part of a window of one colour as a bitmap and as JPEG (through the system's encoder),
    and the foreground window, frame included, when no rectangle is given."""
    colour = 0x3366CC
    window = receiver(session, rect=(120, 90, 520, 390), colour=colour)
    x, y = window.client
    folder = windows_path(session.folder)
    # Away from the receiver's caret (2 x 16 at 30,40 of the client area), which blinks by
    # inverting its pixels.
    part = f"{x + 60},{y + 70} {x + 160},{y + 120}"
    session.play(f"CAPTURE {folder}\\inside {part}\nCAPTUREJPG {folder}\\lossy {part}\n"
                 f"CAPTURE {folder}\\whole")
    width, height, pixels = read_bitmap(os.path.join(session.folder, "inside.bmp"))
    expect((width, height) == (100, 50), f"the capture is {width}x{height}, not 100x50")
    wrong = {f"{p:06X}" for p in pixels if p != colour}
    expect(not wrong, f"the window's colour is {colour:06X}, the capture holds {wrong}")
    decoded = read_jpeg(os.path.join(session.folder, "lossy.jpg"))
    expect(len(decoded) == 100 * 50, f"the JPEG holds {len(decoded)} pixels")
    worst = max(channel_distance(p, colour) for p in decoded)
    expect(worst <= 8, f"the JPEG differs from the window's colour by up to {worst}")
    left, top, right, bottom = window.rect
    width, height, _ = read_bitmap(os.path.join(session.folder, "whole.bmp"))
    expect((width, height) == (right - left, bottom - top),
           f"the foreground window's capture is {width}x{height}, its rectangle {window.rect}")


# ---- the menu window ------------------------------------------------------------------------

def start_menu(session, menu_lines, files=None):
    """The player in menu-window mode from a folder with this Wrenly.MNU (and other files), once
    its window shows."""
    folder = session.program_folder()
    with open(os.path.join(folder, "Wrenly.MNU"), "wb") as f:
        f.write(b"".join(line.encode("cp932") + b"\r\n" for line in menu_lines))
    for name, data in (files or {}).items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    player = session.wine(os.path.join(folder, "wrenly.exe"), stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE)
    wait_for_menu(session)
    return player


def wait_for_menu(session):
    wait_for(lambda: session.visible_windows(f"^{CAPTION}$"), "the menu window")
    # The popup menu is a window of the player's class beside its own.
    wait_for(lambda: len(session.xdotool("search", "--onlyvisible", "--class", "wrenly.exe",
                                         check=False).split()) >= 2, "the menu")


@group("menu")
def a_typed_key_picks_an_entry_whose_keys_reach_the_window(session):
    window = receiver(session)
    player = start_menu(session, [":m macro", "keys.mac", ":k keys", "__KEY a"],
                        {"keys.mac": b"KEY b\r\n"})
    session.xdotool("key", "--delay", 100, "m")
    # The release of the typed "m" may reach the window too, once the menu has closed.
    got = [" ".join(words) for words in window.wait_lines("key", 2) if words[1] == "66"]
    expect(got == ["down 66 0 0", "up 66 0 0"], f"the entry's keys: {got}")
    expect(ended(player) == 0, player.returncode)


@group("menu")
def escape_ends_the_menu_with_exit_code_0(session):
    player = start_menu(session, [":x", "x.mac"])
    session.xdotool("key", "--delay", 100, "Escape")
    expect(ended(player) == 0, player.returncode)


@group("menu")
def the_unpacked_zip_shows_its_starter_menu(session):
    archives = glob.glob(os.path.join(session.bin_dir, "..", "wrenly-*-windows.zip"))
    expect(len(archives) == 1, f"the build's zips: {archives}")
    with zipfile.ZipFile(archives[0]) as archive:
        archive.extractall(session.folder)
        top = archive.namelist()[0].split("/")[0]
    folder = os.path.join(session.folder, top)
    player = session.wine(os.path.join(folder, "wrenly.exe"), cwd=folder,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    wait_for_menu(session)
    session.xdotool("key", "--delay", 100, "Escape")
    expect(ended(player) == 0, f"{player.returncode}: {player.stderr.read()!r}")


@group("menu")
def step_on_shows_the_lines_in_the_memo(session):
    # The loop lets the player's thread answer the probe between its lines. Wine may still hold
    # Escape down from an earlier case, whose release reached no Wine window: another break key.
    player = session.start_player("SETBREAKKEY [F12]\nSTEP ON 0 0\nSET %1 2\nSTEP done\n"
                                  "STEP OFF\n:loop\nDELAY 10\nGOTO :loop")
    wait_for(lambda: session.visible_windows(f"^{CAPTION}$"), "the step display")
    # The memo's text comes as one probe line whose line breaks split it.
    expected = ["Edit STEP ON 0 0", "SET %1 2", "STEP done", "DONE", "STEP OFF"]
    memo = lambda: [line for line in session.probe("box", CAPTION).splitlines() if line]
    wait_for(lambda: "STEP OFF" in memo(), "the memo's lines")
    shown = memo()
    start = shown.index(expected[0]) if expected[0] in shown else 0
    expect(shown[start:start + 5] == expected, f"the memo holds {shown}")
    player.send_signal(signal.SIGINT)
    expect(ended(player) == 128 + signal.SIGINT, player.returncode)


# ---- resident mode --------------------------------------------------------------------------

MOD_CONTROL, MOD_SHIFT = 2, 4
VK_F8 = 0x77


class ResidentPlayer:
    """wrenly.exe -TSR on a hotkey file, its notices in a file, once its registrations are told."""

    def __init__(self, session, hotkey_text, registrations):
        self.session = session
        path = session.write_macro(hotkey_text)
        self.err_path = os.path.join(session.folder, f"resident-{len(session.processes)}.err")
        with open(self.err_path, "wb") as err:
            self.process = session.wine(os.path.join(session.program_folder(), "wrenly.exe"),
                                        "-TSR", "-FILE=" + windows_path(path),
                                        stdout=subprocess.DEVNULL, stderr=err)
        wait_for(lambda: len(self.hotkey_lines()) >= registrations or
                 self.process.poll() is not None, f"{registrations} hotkeys told")

    def notices(self):
        with open(self.err_path, encoding="utf-8", errors="replace") as err:
            return err.read()

    def hotkey_lines(self):
        return [line for line in self.notices().splitlines() if line.startswith("wrenly: hotkey")]

    def lock_held(self):
        return subprocess.run([WINE, self.session.tool("wrenly_os_probe.exe"), "lock-held",
                               "wrenly /tsr"], env=self.session.env, timeout=TIMEOUT).returncode == 1


def click_tray_icon(session, button):
    """Clicks the one icon in jwm's tray at the bottom of the screen: Wine's explorer docks each
    tray icon there as an X window of its own."""
    def icon():
        for window in session.xdotool("search", "--onlyvisible", "--class", "explorer.exe",
                                      check=False).split():
            shell = session.xdotool("getwindowgeometry", "--shell", window)
            geometry = dict(line.split("=") for line in shell.split())
            if int(geometry["Y"]) >= 768 - 28 and int(geometry["WIDTH"]) <= 28:
                return int(geometry["X"]) + int(geometry["WIDTH"]) // 2, int(geometry["Y"]) + 12
        return None
    x, y = wait_for(icon, "the tray icon")
    session.xdotool("mousemove", "--sync", x, y)
    session.xdotool("click", button)


def letters_typed(window, count):
    """The letter keys that reached the receiver (the modifiers' releases left out), once there
    are `count` of them."""
    letters = lambda: "".join(chr(int(w[1])) for w in window.lines("key")
                              if w[0] == "down" and 65 <= int(w[1]) <= 90)
    wait_for(lambda: len(letters()) >= count, f"{count} letters in the receiver ({letters()})")
    return letters()


@group("resident")
def hotkeys_run_their_ranges_and_the_tray_click_ends_the_player(session):
    player = ResidentPlayer(session, "; before any entry\nKEY z\nhotkey=[F5] ctrl  first\nKEY a\n"
                            "hotkey=[F6] SHIFT ctrl\nKEY b\nKEY c\nhotkey=[F7]\nKEY d\n", 3)
    expect(player.hotkey_lines() == ["wrenly: hotkey [F5] ctrl  first: registered as id 123",
                                     "wrenly: hotkey [F6] SHIFT ctrl: registered as id 124",
                                     "wrenly: hotkey [F7]: registered as id 125"],
           player.notices())
    expect(player.lock_held(), "no lock while resident")
    expect(session.visible_windows(f"^{CAPTION}$") == [], "a window shows while resident")
    window = receiver(session)
    # Wine sees the keys of X for the Wine window that has the focus, the receiver. A key that
    # must run nothing is followed by F7, whose range runs in turn after anything it ran.
    for keys, typed in (("ctrl+F5", "A"), ("ctrl+shift+F6", "ABC"), ("F7", "ABCD"),
                        ("F5 F7", "ABCDD"), ("ctrl+F7 F7", "ABCDDD"), ("shift+F6 F7", "ABCDDDD"),
                        ("ctrl+F5", "ABCDDDDA")):
        session.xdotool("key", *keys.split())
        got = letters_typed(window, len(typed))
        expect(got == typed, f"after {keys}: {got}")
    click_tray_icon(session, 1)  # the left button asks nothing
    click_tray_icon(session, 3)
    session.answer(player_box(session), "Return")  # "終了します": Yes
    expect(ended(player.process) == 0, player.process.returncode)
    expect(not player.lock_held(), "the lock stayed after the tray exit")


@group("resident")
def a_taken_key_gets_the_retry_box_and_a_second_start_is_refused(session):
    probe = session.wine(session.tool("wine_probe.exe"), "hold-hotkey", VK_F8,
                         MOD_CONTROL | MOD_SHIFT, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    try:
        expect(probe.stdout.readline().strip() == b"held", "the probe did not take the key")
        player = ResidentPlayer(session, "hotkey=[F8] ctrl shift\nKEY a\nhotkey=[F9]\nKEY b\n", 1)
        box = player_box(session)
        expect("再試行しますか" in session.probe("box", CAPTION), "not the retry box")
        session.answer(box, "Escape")  # Cancel: on to the next entry
        wait_for(lambda: len(player.hotkey_lines()) >= 2, "the next entry's registration")
        expect(player.hotkey_lines() == ["wrenly: hotkey [F8] ctrl shift: taken by another program",
                                         "wrenly: hotkey [F9]: registered as id 124"],
               player.notices())
        # Any other start of the player meanwhile is refused, a one-shot run included.
        second = session.start_player("KEY a")
        refusal = wait_for(lambda: session.visible_windows("^wrenly$"), "the refusal box")
        expect("Static 既に常駐しています" in session.probe("box", "wrenly").splitlines(),
               "not the refusal box")
        session.answer(refusal[0], "Return")
        expect(ended(second) == 0, second.returncode)
        # A stop while idle wakes the wait at once and ends in order.
        player.process.send_signal(signal.SIGINT)
        expect(ended(player.process) == 128 + signal.SIGINT, player.process.returncode)
        expect(not player.lock_held(), "the lock stayed after the stop")
        freed = subprocess.run([WINE, session.tool("wine_probe.exe"), "hold-hotkey", "0x78", "0"],
                               env=session.env, input=b"", capture_output=True, timeout=TIMEOUT)
        expect(freed.returncode == 0, "F9 stayed registered after the player ended")
    finally:
        probe.stdin.close()
        probe.wait(timeout=TIMEOUT)


# ---- the backend against Wine windows -------------------------------------------------------

@group("backend")
def backend(session):
    answerer = BoxAnswerer(session)
    try:
        result = subprocess.run([WINE, session.tool("wine_backend_tests.exe")], env=session.env,
                                timeout=TIMEOUT * 10)
    finally:
        answerer.close()
    expect(result.returncode == 0, f"the backend tests failed ({result.returncode})")


if __name__ == "__main__":
    GROUPS.main(lambda bin_dir, tools_dir: Session(
        bin_dir, tools_dir, os.environ.get("WRENLY_TEST_DISPLAY")))
