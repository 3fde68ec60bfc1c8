#!/usr/bin/env python3
"""End-to-end tests of the X11 desktop: the real player types and clicks into a window of ours on a
private X server, under the jwm window manager or on the bare server.

x11_tests.py BIN_DIR TOOLS_DIR GROUP
BIN_DIR holds wrenly and its files, TOOLS_DIR the receiver, the key probe and the backend tests.
Each group runs on an X server of its own; it fails at its first failing case."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "images"))
from picture_files import channel_distance, read_bitmap, read_jpeg  # noqa: E402

from x11_session import CAPTION, Failure, Picture, Session, TIMEOUT, expect, wait_for
from end_to_end import Groups, ended, next_window  # noqa: E402

GROUPS = Groups()

# The arguments of setxkbmap for the layout of a group.
KEYMAPS = {"jp": ["-model", "jp106", "-layout", "jp"], "de": ["-layout", "de"]}


def group(name, wm, layout=None, shm=True):
    """Registers a case in a group; the group's server runs jwm when `wm`, with a keymap, and
    with shared memory when `shm`."""
    return GROUPS.group(name, wm=wm, layout=layout, shm=shm)


def presses_and_releases(receiver, count):
    """The first `count` key events as "+keysym" (press) and "-keysym" (release)."""
    events = receiver.wait_events("key", count)
    return [("+" if e[0] == "press" else "-") + e[1] for e in events]


def typed(session, keys, count):
    """The keysym names of the first `count` presses that KEY types into a fresh window."""
    receiver = session.receiver()
    session.play("KEY " + keys)
    return receiver.key_presses(count)


# ---- typing ---------------------------------------------------------------------------------

# A semicolon starts a comment in a macro line; the key name stands for it.
SAME_ON_BOTH_LAYOUTS = ("abc-,./ [Semicolon] []09", ["a", "b", "c", "minus", "comma", "period",
                                                   "slash", "semicolon", "bracketleft",
                                                   "bracketright", "0", "9"])

# The key of a character is looked up without its shift state, as the language defines: "@" is
# Shift+2 on a US keyboard and an unshifted key on a Japanese one, ":" the unshifted neighbour
# of ";" on both.
LAYOUT_OWN = {"us": ["2", "semicolon"], "jp": ["at", "colon"]}


@group("typing", wm=True)
def plain_text_is_typed_key_by_key(session):
    receiver = session.receiver()
    session.play("KEY hello")
    got = presses_and_releases(receiver, 10)
    expect(got == ["+h", "-h", "+e", "-e", "+l", "-l", "+l", "-l", "+o", "-o"], got)


@group("typing", wm=True)
def named_keys_reach_the_window(session):
    receiver = session.receiver()
    session.play("KEY [RET] [TAB] [BS] [ESC] [SPACE] [F5] [LEFT] [HOME] [DEL] [PAGEDOWN]")
    got = receiver.key_presses(10)
    expect(got == ["Return", "Tab", "BackSpace", "Escape", "space", "F5", "Left", "Home",
                   "Delete", "Next"], got)


@group("typing", wm=True)
def held_keys_stay_down_until_released(session):
    receiver = session.receiver()
    session.play("KEY [SHIFT]++ ab [SHIFT]--\nKEY x++ y x--\nKEY [CTRL]++\nKEY v [CTRL]--")
    got = presses_and_releases(receiver, 14)
    expect(got == ["+Shift_L", "+A", "-A", "+B", "-B", "-Shift_L",
                   "+x", "+y", "-y", "-x",
                   "+Control_L", "+v", "-v", "-Control_L"], got)
    control_v = [e for e in receiver.events("key") if e[:2] == ["press", "v"]]
    expect(control_v[0][2] == "16", f"Ctrl+V typed {control_v}")  # the control character ^V


@group("typing", wm=True)
def keys_the_keyboard_lacks_send_nothing(session):
    # The default US keymap of Xvfb has no Kanji key and no F13; events arrive in order, so
    # anything they sent would come before the q.
    receiver = session.receiver()
    session.play("KEY [KANJI] [OEM-124] q")
    got = presses_and_releases(receiver, 2)
    expect(got == ["+q", "-q"], got)


def types_the_shared_characters(session, layout):
    text, keysyms = SAME_ON_BOTH_LAYOUTS
    got = typed(session, text, len(keysyms))
    expect(got == keysyms, got)
    got = typed(session, "@ :", 2)
    expect(got == LAYOUT_OWN[layout], got)


@group("typing", wm=True)
def characters_no_key_types_are_named_once_per_line(session):
    receiver = session.receiver()
    err = session.play("KEY a あいあ b")
    got = presses_and_releases(receiver, 4)
    expect(got == ["+a", "-a", "+b", "-b"], got)
    notice = ("wrenly: KEY: no key types あい, so nothing was typed for them; "
              "SEND and PASTE type text\n")
    expect(err == notice, f"standard error: {err!r}")


@group("typing", wm=True)
def us_layout_types_the_shared_characters(session):
    types_the_shared_characters(session, "us")


@group("typing_jp", wm=True, layout="jp")
def japanese_layout_types_the_same_characters(session):
    types_the_shared_characters(session, "jp")


@group("typing_jp", wm=True, layout="jp")
def japanese_keys_exist_on_the_japanese_layout(session):
    receiver = session.receiver()
    session.play("KEY [HENKAN] [MUHENKAN]")
    got = receiver.key_presses(2)
    expect(got == ["Henkan_Mode", "Muhenkan"], got)


# On the German keyboard "\" is AltGr+ß, "^" the dead circumflex key and "`" Shift and the dead
# acute key. KEY presses the key of the character without its shift state, as everywhere; "~",
# AltGr and the plus key, does the same.
@group("typing_de", wm=True, layout="de")
def german_layout_presses_the_keys_of_altgr_and_dead_characters(session):
    got = typed(session, "\\ ^ ` ~", 4)
    expect(got == ["ssharp", "dead_circumflex", "dead_acute", "plus"], got)
    got = typed(session, "[SHIFT]++ ` [SHIFT]-- [SPACE]", 3)
    expect(got == ["Shift_L", "dead_grave", "space"], got)


# ---- the mouse ------------------------------------------------------------------------------

def pointer(session):
    words = dict(w.split(":") for w in session.xdotool("getmouselocation").split())
    return int(words["x"]), int(words["y"])


@group("mouse", wm=True)
def clicks_land_where_the_pointer_is_put(session):
    receiver = session.receiver(geometry=(50, 80, 800, 600))
    session.play("LCLICK 300,200\nRCLICK 310,210\nSETORIGIN 100,50\nLCLICK 200,150")
    got = receiver.wait_events("button", 6)
    expect(got == [["press", "1", "300,200"], ["release", "1", "300,200"],
                   ["press", "3", "310,210"], ["release", "3", "310,210"],
                   ["press", "1", "300,200"], ["release", "1", "300,200"]], got)


@group("mouse", wm=True)
def moves_are_absolute_or_relative(session):
    session.play("MOVETO 400,300")
    expect(pointer(session) == (400, 300), pointer(session))
    session.play("MOVERE -50,25")
    expect(pointer(session) == (350, 325), pointer(session))
    session.play("MOVETO 5000,-20")  # the pointer stays on the screen
    expect(pointer(session) == (1023, 0), pointer(session))


@group("mouse", wm=True)
def the_wheel_turns_by_notches(session):
    receiver = session.receiver(geometry=(50, 80, 800, 600))
    session.play("MOVETO 320,240\nWHEEL 2\nWHEEL -1\nWHEEL 0")
    got = receiver.wait_events("button", 6)
    expect([e[:2] for e in got] == [["press", "4"], ["release", "4"], ["press", "4"],
                                    ["release", "4"], ["press", "5"], ["release", "5"]], got)
    expect(all(e[2] == "320,240" for e in got), got)


@group("mouse", wm=True)
def a_held_button_drags(session):
    receiver = session.receiver(geometry=(50, 80, 800, 600))
    session.play("MOVETO 200,200\nKEY [LCLICK]++\nMOVETO 400,300\nKEY [LCLICK]--")
    got = receiver.wait_events("button", 2)
    expect(got == [["press", "1", "200,200"], ["release", "1", "400,300"]], got)


# ---- how runs end: nothing stays held -------------------------------------------------------

HELD = ("Shift_L", "Control_L")


@group("ending", wm=False)
def a_fatal_error_releases_held_keys_and_buttons(session):
    session.receiver(geometry=(50, 80, 800, 600))
    err = session.play("MOVETO 300,300\nKEY [SHIFT]++ [CTRL]++ [LCLICK]++\nSET notavariable 1",
                       expected_exit=1)
    expect("不正な変数です" in err, f"the error was not reported: {err}")
    expect(session.keys_down(*HELD) == set(), session.keys_down(*HELD))


@group("ending", wm=False)
def sigterm_releases_held_keys_and_buttons(session):
    player = session.start_player("MOVETO 300,300\nKEY [SHIFT]++ [CTRL]++ [RCLICK]++\n"
                                  ":loop\nDELAY 20\nGOTO :loop")
    wait_for(lambda: session.keys_down(*HELD) == {"Shift_L", "Control_L", "button3"},
             "the player to hold Shift, Ctrl and the right button")
    player.send_signal(signal.SIGTERM)
    expect(player.wait(timeout=TIMEOUT) == 128 + signal.SIGTERM, player.returncode)
    expect(session.keys_down(*HELD) == set(), session.keys_down(*HELD))


@group("ending", wm=False)
def sigkill_leaves_no_key_or_button_of_the_player_down(session):
    # Another client's key, held as a user's would be, is none of the player's to release.
    with session.held("a"):
        player = session.start_player("MOVETO 300,300\nKEY [SHIFT]++ [CTRL]++ [RCLICK]++\n"
                                      ":loop\nDELAY 20\nGOTO :loop")
        everything = HELD + ("a",)
        wait_for(lambda: session.keys_down(*everything) == {"Shift_L", "Control_L", "button3",
                                                            "a"},
                 "the player to hold Shift, Ctrl and the right button")
        player.kill()
        player.wait()
        wait_for(lambda: session.keys_down(*everything) == {"a"},
                 "the input guard to release what the player held")


def start_loop(session, macro, setup="", qt=False):
    """Starts a player on a macro: first the `setup` lines, then a pointer move, then `macro`.
    Waits until the move has happened: from then on the player runs `macro`."""
    player = session.start_player(setup + "\nMOVETO 11,13\n" + macro, qt=qt)
    wait_for(lambda: pointer(session) == (11, 13), "the player to start its loop")
    return player


def hold_until_it_ends(session, player, keysym):
    """Holds a key down until the player ends, and returns its exit code: the player looks at
    whether the key is down now, as on Windows, so a key held cannot be missed however long a
    busy machine leaves the player unscheduled."""
    with session.held(keysym):
        try:
            return player.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"the player did not stop while {keysym} was held")


@group("ending", wm=False)
def the_break_key_stops_a_delay_loop(session):
    player = start_loop(session, ":loop\nDELAY 10\nGOTO :loop")
    expect(hold_until_it_ends(session, player, "Escape") == 0, player.returncode)
    err = player.stderr.read().decode("utf-8", "replace")
    expect("マクロの実行を中断します" in err, f"no break message: {err}")


@group("ending", wm=False)
def the_break_key_cuts_a_sliced_delay_short(session):
    start = time.monotonic()
    player = start_loop(session, "DELAY 60000 10", setup="SETBREAKKEY [F12]")
    expect(hold_until_it_ends(session, player, "F12") == 0, player.returncode)
    expect(time.monotonic() - start < 30, "the delay was not cut short")


@group("break_box", wm=True)
def the_break_message_is_a_box_answered_from_outside(session):
    player = start_loop(session, ":loop\nDELAY 10\nGOTO :loop", qt=True)
    # Held until the box shows, as in hold_until_it_ends.
    with session.held("Escape"):
        wait_for(lambda: visible_boxes(session), "the break message")
    session.answer_box("Return")
    expect(player.wait(timeout=TIMEOUT) == 0, player.returncode)


# ---- message boxes --------------------------------------------------------------------------

# An unknown command gives the "Err：" box and the question whether to go on; MESSAGE asks
# Yes/No/Cancel, and the macro ends quietly only on CANCEL. Escape answers boxes here, so another
# key is the break key.
BOXES = """SETBREAKKEY "[F12]"
FOO bar
MESSAGE %0 "テストです"
IF (= %0 "CANCEL") THEN
  END
ENDIF
BAR"""


def visible_boxes(session):
    return session.run(["xdotool", "search", "--onlyvisible", "--name", f"^{CAPTION}$"],
                       check=False).split()


def next_box(session, answered):
    return next_window(lambda: visible_boxes(session), answered, "message box")


def focused_window(session):
    """The active window under the window manager, else the X input focus."""
    args = ["getactivewindow"] if session.wm else ["getwindowfocus", "-f"]
    return session.run(["xdotool"] + args, check=False).strip()


def answer_own_box(session, keys, answered):
    """Answers the next box with keys; it must have taken the focus by itself (MB_SETFOREGROUND)
    and, under the window manager, be kept on top."""
    box = next_box(session, answered)
    wait_for(lambda: focused_window(session) == box, f"box {box} to take the focus")
    if session.wm:
        state = session.run(["xprop", "-id", box, "_NET_WM_STATE"])
        expect("_NET_WM_STATE_ABOVE" in state, f"box {box} is not kept on top: {state}")
    session.xdotool("key", "--delay", 30, *keys.split())
    answered.append(box)
    return box


def boxes_answered_with_keys(session):
    # Enter takes the first button; Escape is refused on a Yes/No box, as on Windows, and
    # answers Cancel on a Yes/No/Cancel box.
    player = session.start_player(BOXES, qt=True)
    answered = []
    answer_own_box(session, "Return", answered)
    answer_own_box(session, "Escape", answered)
    # A box takes its keys in order: had Escape closed the Yes/No box, this Return would answer
    # the MESSAGE box, and the run would not end at the Escape below.
    session.xdotool("key", "Return")
    answer_own_box(session, "Escape", answered)
    expect(player.wait(timeout=TIMEOUT) == 0, player.returncode)
    # Tab moves to No: the run ends with exit code 1 before the MESSAGE box.
    player = session.start_player(BOXES, qt=True)
    answered = []
    answer_own_box(session, "Return", answered)
    answer_own_box(session, "Tab Return", answered)
    expect(player.wait(timeout=TIMEOUT) == 1, player.returncode)


@group("dialogs", wm=True)
def message_boxes_under_a_window_manager(session):
    boxes_answered_with_keys(session)


# A stop signal ends the run from whatever box waits, as from anywhere else: the box closes, what
# the macro holds is released, and the exit code is the signal's. Each case: the box that waits,
# its macro, how many boxes come before it (answered with Return), the keys held, the signal.
STOPPED_BOXES = [
    ("the error box", "KEY [SHIFT]++ [CTRL]++\nFOO", 0, HELD, signal.SIGTERM),
    ("a MESSAGE box", "KEY [SHIFT]++ [CTRL]++\nMESSAGE %0 \"?\"", 0, HELD, signal.SIGHUP),
    # Held modifiers would turn Return into another key, so nothing is held here.
    ("the continue question", "FOO\nKEY a", 1, (), signal.SIGINT),
]


@group("dialogs", wm=True)
def a_stop_signal_closes_the_box_that_waits(session):
    for what, macro, before, held, stop in STOPPED_BOXES:
        player = session.start_player(macro, qt=True)
        answered = []
        for _ in range(before):
            answer_own_box(session, "Return", answered)
        next_box(session, answered)
        wait_for(lambda: session.keys_down(*HELD) == set(held), f"the keys held before {what}")
        player.send_signal(stop)
        try:
            code = player.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"{stop.name} did not end the run while {what} waited")
        expect(code == 128 + stop, f"{what}: exit code {code}")
        expect(session.keys_down(*HELD) == set(), f"{what}: {session.keys_down(*HELD)} held")
        expect(visible_boxes(session) == [], f"{what}: a box stayed")


@group("dialogs", wm=True)
def a_font_has_japanese_glyphs(session):
    # The glyphs themselves are checked in qt_dialogs_test, which lays the box's text out.
    families = session.run(["fc-list", ":lang=ja", "family"])
    expect(families.strip(), "no font covers Japanese (fonts-ipafont-gothic)")


@group("dialogs_bare", wm=False)
def message_boxes_on_the_bare_server(session):
    boxes_answered_with_keys(session)


@group("dialogs_bare", wm=False)
def a_box_no_one_can_see_is_told_on_standard_error_with_its_control_bytes_shown(session):
    # Without the Qt module the box is answered as Enter would answer it, and said so; a carriage
    # return breaks its line, and the other control bytes cannot reach the terminal.
    err = session.play('DIM %a\nMESSAGE %a (& "one" (chr 27) "[2J two\\nthree")')
    expect("no message box can be shown" in err, err)
    expect("one\\x1B[2J two\nthree\n  is answered yes" in err, err)
    expect("\x1b" not in err, err)


@group("display_lost", wm=False)
def a_lost_display_ends_the_run_in_order(session):
    player = start_loop(session, ":loop\nKEY a\nDELAY 10\nGOTO :loop")
    session.stop_server()
    expect(player.wait(timeout=TIMEOUT) == 1, player.returncode)
    err = player.stderr.read().decode("utf-8", "replace")
    expect("connection to the X display was lost" in err, err)


# ---- the menu window ------------------------------------------------------------------------

def menu_folder(session, menu_lines, ini_lines=()):
    """A program folder of its own with the Qt module and a Wrenly.MNU of `menu_lines`; the
    keys of `ini_lines` go first into the options."""
    folder = tempfile.mkdtemp(prefix="menu-", dir=session.folder)
    for name in ("wrenly", "wrenly-input-guard", "libwrenly_qt.so", "Scribbet.INI"):
        shutil.copy2(os.path.join(session.bin_dir, name), folder)
    with open(os.path.join(session.bin_dir, "Wrenly.INI"), "rb") as f:
        options = f.read()
    keys = b"".join(line.encode("cp932") + b"\r\n" for line in ini_lines)
    with open(os.path.join(folder, "Wrenly.INI"), "wb") as f:
        f.write(options.replace(b"[Options]\r\n", b"[Options]\r\n" + keys, 1))
    with open(os.path.join(folder, "Wrenly.MNU"), "wb") as f:
        f.write(b"".join(line.encode("cp932") + b"\r\n" for line in menu_lines))
    return folder


def menu_dropped(session):
    """Whether the menu shows: a window of the player's class that no window manager manages."""
    windows = session.run(["xdotool", "search", "--onlyvisible", "--class", "wrenly"],
                          check=False).split()
    return any("Override Redirect State: yes" in session.run(["xwininfo", "-id", w], check=False)
               for w in windows)


def wait_for_menu(session):
    """Waits until the menu shows and has taken the keyboard, which it grabs once mapped."""
    wait_for(lambda: menu_dropped(session), "the menu to drop")
    wait_for(session.keyboard_grabbed, "the menu to grab the keyboard")


def start_menu(session, folder):
    """The player in menu-window mode, once its menu shows."""
    player = session._spawn([os.path.join(folder, "wrenly")], cwd=folder,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    wait_for_menu(session)
    return player


KEY_MENU = [":k keys", "__KEY abc", ":m macro", "key.mac"]


@group("menu", wm=True)
def a_typed_key_picks_a_single_line_entry(session):
    receiver = session.receiver()
    player = start_menu(session, menu_folder(session, KEY_MENU))
    session.xdotool("key", "k")
    expect(receiver.key_presses(3) == ["a", "b", "c"], "the entry's keys did not arrive")
    expect(ended(player) == 0, player.returncode)


@group("menu", wm=True)
def an_entry_that_types_the_key_that_picked_it_starts_once_that_key_is_up(session):
    receiver = session.receiver()
    player = start_menu(session, menu_folder(session, [":k keys", "__KEY kab"]))
    session.xdotool("keydown", "k")
    wait_for(lambda: not menu_dropped(session), "the menu to close")
    session.xdotool("keyup", "k")
    expect(receiver.key_presses(3) == ["k", "a", "b"], receiver.key_presses(3))
    expect(ended(player) == 0, player.returncode)


@group("menu", wm=True)
def a_click_picks_an_entry_whose_macro_runs(session):
    receiver = session.receiver()
    folder = menu_folder(session, KEY_MENU)
    with open(os.path.join(folder, "key.mac"), "wb") as f:
        f.write(b"KEY xy\r\n")
    player = start_menu(session, folder)
    # The menu drops under the window, 10 pixels right of and below the pointer; its last item
    # is the macro entry.
    menus = session.run(["xdotool", "search", "--onlyvisible", "--class", "wrenly"]).split()
    geometries = [session.run(["xdotool", "getwindowgeometry", "--shell", w]) for w in menus]
    tallest = max(geometries, key=lambda g: int(g.split("HEIGHT=")[1].split()[0]))
    values = dict(line.split("=") for line in tallest.split())
    x, y = int(values["X"]) + 20, int(values["Y"]) + int(values["HEIGHT"]) - 12
    session.xdotool("mousemove", x, y, "click", 1)
    expect(receiver.key_presses(2) == ["x", "y"], "the macro's keys did not arrive")
    expect(ended(player) == 0, player.returncode)


@group("menu", wm=True)
def escape_ends_the_menu_with_exit_code_0(session):
    player = start_menu(session, menu_folder(session, KEY_MENU))
    session.xdotool("key", "Escape")
    expect(ended(player) == 0, player.returncode)


@group("menu", wm=True)
def sigterm_ends_the_menu_that_waits(session):
    player = start_menu(session, menu_folder(session, KEY_MENU))
    player.send_signal(signal.SIGTERM)
    expect(ended(player) == 128 + signal.SIGTERM, player.returncode)


@group("menu", wm=True)
def the_switch_list_follows_a_real_foreground_window(session):
    receiver = session.receiver(title="無題 - メモ帳")
    folder = menu_folder(session, [":w default", "__KEY w"], ["menuchange=1"])
    with open(os.path.join(folder, "Wrenly.LST"), "wb") as f:
        f.write(":メモ帳\r\nNOTE.MNU\r\n".encode("cp932"))
    with open(os.path.join(folder, "NOTE.MNU"), "wb") as f:
        f.write(b":s switched\r\n__KEY n\r\n")
    player = start_menu(session, folder)
    # The pick and the entry's key differ: the entry runs at the press of the typed key, and a
    # synthetic press of a key that is still held is no new press.
    session.xdotool("key", "s")
    expect(receiver.key_presses(1) == ["n"], "the switched menu's entry did not run")
    expect(ended(player) == 0, player.returncode)


@group("menu", wm=True)
def step_on_shows_the_lines_in_the_memo(session):
    # The module keeps the memo's text; the test reads it through a probe of its own.
    macro = "STEP ON 0 0\nSET %1 2\nSTEP done\nPAUSE 60"
    player = session.start_player(macro, qt=True)
    shown = lambda: session.run(["xdotool", "search", "--onlyvisible", "--name", f"^{CAPTION}$"],
                                check=False).split()
    window = wait_for(shown, "the step display")[0]
    geometry = session.run(["xdotool", "getwindowgeometry", window])
    expect("200x200" in geometry, f"the step display is not 200x200: {geometry}")
    state = session.run(["xprop", "-id", window, "_NET_WM_STATE"])
    expect("_NET_WM_STATE_ABOVE" in state, f"the step display is not on top: {state}")
    player.terminate()
    expect(ended(player) == 143, player.returncode)


# ---- input blocking -------------------------------------------------------------------------

DEVICES = ("Xvfb keyboard", "Xvfb mouse")


def devices_enabled(session):
    return [session.device_enabled(d) for d in DEVICES]


@group("blocking", wm=True)
def blocking_switches_the_devices_off_while_synthetic_input_flows(session):
    receiver = session.receiver()
    player = session.start_player("BLOCKINPUT 30\n:loop\nDELAY 20\nGOTO :loop")
    wait_for(lambda: devices_enabled(session) == [False, False], "the devices to be off")
    session.xdotool("key", "z")  # XTest input still reaches the window
    expect(receiver.key_presses(1) == ["z"], receiver.events("key"))
    player.send_signal(signal.SIGTERM)
    player.wait(timeout=TIMEOUT)
    expect(devices_enabled(session) == [True, True], "the devices stayed off after SIGTERM")


@group("blocking", wm=True)
def blockinput_0_and_the_end_of_the_run_lift_the_block(session):
    player = session.start_player("BLOCKINPUT 30\nDELAY 300\nBLOCKINPUT 0\n:loop\nDELAY 20\n"
                                  "GOTO :loop")
    wait_for(lambda: devices_enabled(session) == [False, False], "the devices to be off")
    wait_for(lambda: devices_enabled(session) == [True, True], "BLOCKINPUT 0 to lift the block")
    player.send_signal(signal.SIGTERM)
    player.wait(timeout=TIMEOUT)
    session.play("BLOCKINPUT 30\nDELAY 100")
    expect(devices_enabled(session) == [True, True], "the end of the run left the block")


@group("blocking", wm=True)
def a_killed_player_leaves_no_device_off(session):
    player = session.start_player("BLOCKINPUT 30\n:loop\nDELAY 20\nGOTO :loop")
    wait_for(lambda: devices_enabled(session) == [False, False], "the devices to be off")
    player.kill()
    player.wait()
    wait_for(lambda: devices_enabled(session) == [True, True],
             "the input guard to switch the devices on")


# ---- programs --------------------------------------------------------------------------------

def zombie_children(pid):
    """The children of a process that have ended and wait to be reaped."""
    zombies = []
    for child in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{child}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid and fields[0] == "Z":
            zombies.append(int(child))
    return zombies


@group("programs", wm=False)
def exec_waits_for_a_real_program_only_when_told(session):
    marker = os.path.join(session.folder, "marker")
    session.play(f'EXEC "sh -c ""sleep 0.5 && touch {marker}""" TRUE')
    expect(os.path.exists(marker), "EXEC with TRUE returned before the program had ended")
    os.remove(marker)
    # The program shares the player's standard streams: the player's end is waited for, not the
    # end of its output.
    player = session.start_player(f'EXEC "sh -c ""sleep 1 && touch {marker}"""')
    expect(player.wait(timeout=TIMEOUT) == 0, player.returncode)
    expect(not os.path.exists(marker), "EXEC without TRUE waited for the program")
    wait_for(lambda: os.path.exists(marker), "the program to run on after the player")


def running_children(pid, names):
    """The children of a process with one of the program names that have not ended."""
    running = []
    for child in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{child}/stat") as f:
                name, fields = f.read().split("(", 1)[1].rsplit(")", 1)
        except OSError:
            continue
        fields = fields.split()
        if int(fields[1]) == pid and fields[0] != "Z" and name in names:
            running.append(int(child))
    return running


@group("programs", wm=False)
def programs_leave_no_zombie_waited_for_or_not(session):
    player = start_loop(session, ":loop\nDELAY 20\nGOTO :loop",
                        setup='EXEC true TRUE\nEXEC "sh -c ""exit 3"""\nEXEC "sleep 0.2"')
    try:
        wait_for(lambda: not running_children(player.pid, ("true", "sh", "sleep")),
                 "the programs to end")
        wait_for(lambda: not zombie_children(player.pid),
                 f"the ended programs to be reaped (zombies: {zombie_children(player.pid)})")
    finally:
        player.send_signal(signal.SIGTERM)
        player.wait(timeout=TIMEOUT)


@group("programs", wm=False)
def programs_that_cannot_start_and_long_command_lines(session):
    # Without the Qt module the error is told on standard error and Enter's answer (Yes, go on)
    # taken, so the line after it runs.
    err = session.play('EXEC "no-such-program-of-wrenly --flag"\nCLIPBRD after')
    expect("実行できません：no-such-program-of-wrenly --flag" in err, err)
    expect(session.clipboard() == "after", session.clipboard())
    words = " ".join(["word"] * 20000)  # 100 KB
    start = time.monotonic()
    err = session.play(f'EXEC "sh -c ""exit 0"" {words}" TRUE\nEXEC "{words}"')
    expect("実行できません：word word" in err, "the long line that names no program")
    expect(time.monotonic() - start < 20, "the long command lines took too long")


@group("programs", wm=False)
def shell_opens_documents_with_the_desktops_opener(session):
    # The desktop's opener, xdg-open, depends on the desktop environment: a stand-in on PATH
    # records what it was asked to open and ends after a moment.
    tools = os.path.join(session.folder, "opener")
    os.mkdir(tools)
    opened = os.path.join(session.folder, "opened")
    with open(os.path.join(tools, "xdg-open"), "w") as f:
        f.write(f'#!/bin/sh\nsleep 0.5\nprintf %s "$1" > {opened}\n')
    os.chmod(os.path.join(tools, "xdg-open"), 0o755)
    document = os.path.join(session.folder, "報告 書.txt")
    open(document, "w").close()
    env = dict(session.env, PATH=tools + ":" + session.env["PATH"])
    session.play(f'SHELL "{document}" TRUE', env=env)
    expect(os.path.exists(opened), "SHELL with TRUE returned before the opener ended")
    with open(opened, encoding="utf-8") as f:
        expect(f.read() == document, "the opener was not given the document")
    err = session.play(f'SHELL "{document}.missing"', env=env)
    expect("関連づけしたアプリで開けません : " + document + ".missing" in err, err)


# ---- windows --------------------------------------------------------------------------------

@group("windows", wm=True)
def gettitle_and_activate_window_between_two_windows(session):
    first = session.receiver(title="最初の窓", geometry=(50, 80, 300, 200))
    second = session.receiver(title="second", geometry=(400, 80, 300, 200))
    session.play("ACTIVATE-WINDOW 最初の窓\nGETTITLE %0 TRUE\nCLIPBRD %0\nKEY ab")
    expect(first.key_presses(2) == ["a", "b"], first.events("key"))
    expect(session.clipboard() == "最初の窓", session.clipboard())
    # An iconified window comes back, in front and with the keyboard.
    session.xdotool("windowminimize", "--sync", second.window)
    session.play("ACTIVATE-WINDOW second\nKEY c")
    expect(second.key_presses(1) == ["c"], second.events("key"))
    expect(focused_window(session) == str(second.window), focused_window(session))


@group("windows", wm=True)
def activate_window_without_such_a_window_asks_and_long_titles_are_cut(session):
    err = session.play("ACTIVATE-WINDOW nobody", expected_exit=1)
    expect("Activate-Window で [ nobody ] が見つかりません。" in err, err)
    session.receiver(title="x" * 10000)
    session.play("GETTITLE %0\nCLIPBRD %0")
    expect(session.clipboard() == "x" * 255, len(session.clipboard() or ""))


# ---- the clipboard --------------------------------------------------------------------------

@group("clipboard", wm=False)
def an_empty_clipboard_and_a_silent_owner_read_as_empty(session):
    session.play('GETCLIPBRD %0\nCLIPBRD (& "[" %0 "]")')
    expect(session.clipboard() == "[]", session.clipboard())
    owner = session._spawn([session.tool("x11_silent_owner")], stdout=subprocess.PIPE)
    expect(owner.stdout.readline() == b"owned\n", "the silent owner did not take the clipboard")
    start = time.monotonic()
    session.play('GETCLIPBRD %0\nCLIPBRD (& "<" %0 ">")')
    expect(time.monotonic() - start < 10, "the read waited for the silent owner")
    expect(session.clipboard() == "<>", session.clipboard())


@group("clipboard", wm=False)
def text_set_by_the_player_stays_after_it_and_reads_back(session):
    text = "日本語のテキスト ソ表\r\n二行目"
    session.play('CLIPBRD (& "日本語のテキスト ソ表" (chr 13) (chr 10) "二行目")')
    expect(session.clipboard() == text, session.clipboard())
    expect(session.clipboard("primary") == text, session.clipboard("primary"))
    session.set_clipboard("外からの文字列")
    wait_for(lambda: session.clipboard_owners() == [], "the owner to leave when another takes")
    session.play('GETCLIPBRD %0\nCLIPBRD (& %0 "!")')
    expect(session.clipboard() == "外からの文字列!", session.clipboard())


@group("clipboard", wm=False)
def a_megabyte_goes_both_ways(session):
    line = "一メガバイトの日本語テキスト、ソ表能。"
    text = (line * (1_000_000 // len(line.encode("utf-8")) + 1))
    session.set_clipboard(text)
    session.play("GETCLIPBRD %0\nCLIPBRD %0")
    expect(session.clipboard() == text, "the megabyte did not come back whole")


# ---- text into a real toolkit's field -------------------------------------------------------

KEYMAP = lambda session: session.run(["xmodmap", "-pke"])


@group("text_entry", wm=True)
def paste_and_send_type_japanese_into_a_qt_field(session):
    keymap = KEYMAP(session)
    field = session.text_field()
    session.play('PASTE "日本語をペースト"')
    field.wait_text("日本語をペースト")
    session.play('SEND "、かな漢字ｶﾅ abc~"')
    field.wait_text("日本語をペースト、かな漢字ｶﾅ abc~")
    expect(KEYMAP(session) == keymap, "SEND left the keymap changed")
    expect(session.keys_down("Shift_L", "Control_L", "Insert") == set(), "a key stayed down")


@group("text_entry", wm=True)
def pastekey_api_caret_and_api_mouse_paste_into_their_window(session):
    field = session.text_field()
    session.play('PASTEKEY API-CARET\nPASTE "カレット"')
    field.wait_text("カレット")
    other = session.receiver(geometry=(600, 400, 300, 200))
    x, y = (int(v) for v in session.xdotool("getwindowgeometry", field.window).split(
        "Position: ")[1].split()[0].split(","))
    session.play(f'PASTEKEY api-mouse\nMOVETO {x + 20},{y + 15}\nPASTE "マウス"')
    field.wait_text("カレットマウス")
    expect(other.events("key") == [], other.events("key"))


# ---- asking the user and reading the screen ---------------------------------------------------

@group("asking", wm=True)
def inputbox_is_answered_from_outside(session):
    # Escape answers the box here, so another key is the break key.
    macro = ('SETBREAKKEY [F12]\nDIM %a\nSET %a (inputbox "Input box" "名前は？" abc)\n'
             'CLIPBRD (& "[" %a "]")')
    for keys, typed, expected in [("Return", "xyz", "[xyz]"), ("Escape", "xyz", "[abc]"),
                                  ("Return", "", "[abc]")]:
        player = session.start_player(macro, qt=True)
        box = session.xdotool("search", "--sync", "--onlyvisible", "--name", "^Input box$").split()[0]
        session.xdotool("windowactivate", "--sync", box)
        wait_for(lambda: focused_window(session) == box, "the input box to take the focus")
        session.xdotool("key", "--delay", 30, *(list(typed) + [keys]))
        expect(player.wait(timeout=TIMEOUT) == 0, player.returncode)
        expect(session.clipboard() == expected, f"{keys}: {session.clipboard()}")


@group("asking", wm=True)
def readkey_gives_the_key_pressed(session):
    player = start_loop(session, "SET %0 (readkey 10)\nCLIPBRD %0")
    expect(hold_until_it_ends(session, player, "x") == 0, player.returncode)
    expect(session.clipboard() == "X", session.clipboard())
    start = time.monotonic()
    session.play('CLIPBRD (& "<" (readkey 1) ">")')
    expect(time.monotonic() - start >= 1, "readkey 1 came back before its second")
    expect(session.clipboard() == "<>", session.clipboard())


@group("asking", wm=True)
def readkey_right_after_the_macro_s_own_press_waits_for_another_key(session):
    """A key the macro itself pressed on the line before is already held when readkey starts,
    so it counts only after a release and a new press."""
    for key in ("[SHIFT]", "[CTRL]", "A"):
        session.play(f'KEY {key}++\nCLIPBRD (& "<" (readkey 1) ">")\nKEY {key}--')
        expect(session.clipboard() == "<>", f"{key}: {session.clipboard()}")


@group("screen", wm=False)
def getpixel_reads_known_colours_in_both_modes(session):
    session.run(["xsetroot", "-solid", "#123456"])
    session.receiver(geometry=(100, 100, 400, 300))
    session.play('CLIPBRD (& (getpixel 10,700) " " (getpixel 200,200 true) " " (getpixel 200,200)'
                 ' " " (getpixel -1,5) " " (getscreenwidth) "x" (getscreenheight))')
    expect(session.clipboard() == "563412 FFFFFF FFFFFF FFFFFFFF 1024x768", session.clipboard())


@group("screen", wm=False)
def beep_lasts_its_time_and_leaves_the_bell_as_it_was(session):
    bell = lambda: [l for l in session.run(["xset", "q"]).splitlines() if "bell" in l]
    before = bell()
    start = time.monotonic()
    session.play("BEEP 440 300")
    expect(time.monotonic() - start >= 0.3, "BEEP returned before its tone had ended")
    expect(bell() == before, f"{before} became {bell()}")


# ---- the backend against real windows -------------------------------------------------------

def backend(session, wm, layout):
    env = dict(session.env, WRENLY_TEST_WM="jwm" if wm else "none", WRENLY_TEST_LAYOUT=layout)
    result = subprocess.run([session.tool("x11_backend_tests")], env=env, timeout=TIMEOUT * 10)
    expect(result.returncode == 0, f"the backend tests failed ({result.returncode})")


@group("backend_wm", wm=True)
def backend_under_a_window_manager(session):
    backend(session, True, "us")


# Without MIT-SHM, so that pixels come through the X connection here.
@group("backend_bare", wm=False, shm=False)
def backend_on_the_bare_server(session):
    backend(session, False, "us")


@group("backend_jp", wm=False, layout="jp")
def backend_with_the_japanese_keymap(session):
    backend(session, False, "jp")


# ---- captures ---------------------------------------------------------------------------------

def differences(pixels, width, left=0, top=0):
    """The pixels of the window's inside (128 x 96), at left,top of a capture `width` pixels wide,
    that are not the picture's."""
    return [(x, y) for y in range(96) for x in range(128)
            if pixels[(top + y) * width + left + x] != Picture.expected_pixel(x, y)]


def capture_checks(session):
    """CAPTURE and CAPTUREJPG of a window of known pixels, and the rectangle's edge off the
    screen; then searchgraph finds a part of the window on the whole screen."""
    session.picture(geometry=(50, 60, 128, 96))
    folder = session.folder
    err = session.play(f"""
CAPTURE {folder}/exact.bmp 50,60 178,156
CAPTUREJPG {folder}/lossy 50,60 178,156
CAPTURE {folder}/edge -10,-10 10,10
CAPTURESCREEN {folder}/screen
CAPTURE {folder}/part 70,80 102,112
OPENGRAPH 1 {folder}/screen.bmp
OPENGRAPH 2 {folder}/part.bmp
MESSAGE %0 (& "found " (searchgraph 1 2))
""")
    width, height, pixels = read_bitmap(f"{folder}/exact.bmp")
    expect((width, height) == (128, 96), f"the capture is {width}x{height}, not 128x96")
    wrong = differences(pixels, width)
    expect(not wrong, f"{len(wrong)} pixels differ from the window's, first at {wrong[:3]}")
    expect("found 70,80" in err, f"searchgraph did not find the part where it was taken: {err}")
    decoded = read_jpeg(f"{folder}/lossy.jpg")
    expect(len(decoded) == 128 * 96, f"the JPEG holds {len(decoded)} pixels, not 128x96")
    # JPEG blurs the edges of the blocks; inside them it must be close to the picture.
    worst = max(channel_distance(decoded[y * 128 + x], Picture.expected_pixel(x, y))
                for y in range(96) for x in range(128) if 3 <= x % 16 <= 12 and 3 <= y % 16 <= 12)
    expect(worst <= 12, f"the JPEG differs by up to {worst} inside the blocks")
    _, _, edge = read_bitmap(f"{folder}/edge.bmp")
    off_screen = [edge[y * 20 + x] for y in range(20) for x in range(20) if x < 10 or y < 10]
    expect(set(off_screen) == {0}, "the part of the rectangle off the screen is not black")


@group("capture", wm=False)
def captures_are_the_pixels_the_screen_shows(session):
    capture_checks(session)


@group("capture_without_shared_memory", wm=False, shm=False)
def captures_without_shared_memory_are_the_same(session):
    capture_checks(session)


@group("capture_under_a_window_manager", wm=True)
def capture_without_a_rectangle_includes_the_frame(session):
    picture = session.picture(geometry=(200, 150, 128, 96))
    frame = session.run(["xprop", "-id", str(picture.window), "_NET_FRAME_EXTENTS"])
    left, right, top, bottom = [int(v) for v in frame.split("=")[1].split(",")]
    expect(left + right + top + bottom > 0, f"jwm draws no frame: {frame}")
    session.play(f"CAPTURE {session.folder}/window.bmp")
    width, height, pixels = read_bitmap(f"{session.folder}/window.bmp")
    expect((width, height) == (128 + left + right, 96 + top + bottom),
           f"the capture is {width}x{height}, not the window with its frame {frame}")
    wrong = differences(pixels, width, left, top)
    expect(not wrong, f"{len(wrong)} pixels of the inside differ, first at {wrong[:3]}")
    frame_pixels = {pixels[x] for x in range(width)}
    expect(frame_pixels != {0}, "the frame's top row is black: no frame was copied")


def set_layout(session, layout, **_):
    if layout:
        session.run(["setxkbmap"] + KEYMAPS[layout])


if __name__ == "__main__":
    GROUPS.main(lambda bin_dir, tools_dir, wm, shm, **_: Session(bin_dir, tools_dir, wm, shm),
                set_layout)
