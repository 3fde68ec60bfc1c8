#!/usr/bin/env python3
"""End-to-end tests of resident mode on a private X server: hotkeys pressed with xdotool run
their ranges into the receiver, a key another client grabbed first gets the retry box, the
call-up hotkey opens the menu, the tray icon in jwm's tray ends the player, and stops while idle
leave nothing grabbed or locked.

resident_tests.py BIN_DIR TOOLS_DIR GROUP
Each group runs on an X server of its own."""

import fcntl
import os
import signal
import struct
import subprocess

from x11_session import Failure, Session, TIMEOUT, expect, wait_for
from x11_tests import ended, menu_dropped, menu_folder
from end_to_end import Groups  # noqa: E402

GROUPS = Groups()
RESIDENTS = []  # the players started by the case that runs

LOCK_FILE = "wrenly_tsr.lock"

# Three entries, each its own key and modifiers, and a line outside any entry that must never run.
THREE_ENTRIES = ["KEY z", "hotkey=[F5]", "KEY a", "hotkey=[F6] ctrl", "KEY b",
                 "hotkey=[F7] shift alt", "KEY c"]


def group(name, wm):
    return GROUPS.group(name, wm=wm)


class Resident:
    """A `wrenly -TSR` started from a program folder of its own with a Wrenly.hot of
    `hotkey_lines`; its notices go to a file, read while it runs."""

    def __init__(self, session, hotkey_lines, ini_lines=(), menu_lines=(":x", "__KEY y"),
                 env=None):
        self.session = session
        self.folder = menu_folder(session, list(menu_lines), ini_lines)
        with open(os.path.join(self.folder, "Wrenly.hot"), "wb") as f:
            f.write(b"".join(line.encode("cp932") + b"\r\n" for line in hotkey_lines))
        RESIDENTS.append(self)
        self.err_path = os.path.join(self.folder, "notices.txt")
        with open(self.err_path, "wb") as err:
            self.process = session._spawn([os.path.join(self.folder, "wrenly"), "-TSR"],
                                          cwd=self.folder, stdout=subprocess.DEVNULL, stderr=err,
                                          env=env or session.env)

    def notices(self):
        with open(self.err_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def wait_notice(self, text):
        def seen():
            if self.process.poll() is not None:
                raise Failure(f"the player ended with {self.process.returncode}: {self.notices()}")
            return text in self.notices()
        wait_for(seen, f"the notice {text!r}")

    def wait_registered(self, count):
        """Waits until `count` hotkeys are registered and the tray icon's fate is decided (the
        icon comes right after the registration)."""
        wait_for(lambda: self.notices().count("registered as id") >= count,
                 f"{count} registered hotkeys (notices: {self.notices()})")
        wait_for(lambda: tray_icon(self.session) or "no tray hosts icons" in self.notices(),
                 f"the tray icon or the notice that there is none ({self.notices()})")


def lock_held(session):
    path = os.path.join(session.env["XDG_RUNTIME_DIR"], LOCK_FILE)
    try:
        fd = os.open(path, os.O_RDONLY)
    except FileNotFoundError:
        return False
    try:
        fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return False
    except BlockingIOError:
        return True
    finally:
        os.close(fd)


def letters(receiver):
    """The single-letter keys the receiver has seen pressed: the macros' keys, not the modifiers
    of the hotkeys that xdotool presses around them."""
    return [e[1] for e in receiver.events("key") if e[0] == "press" and len(e[1]) == 1]


def press_until(session, keys, condition, what):
    """Presses a hotkey until `condition` holds: a press made before the player has taken its
    grabs (or while a busy machine leaves it unscheduled) would be lost."""
    for _ in range(10):
        session.xdotool("key", keys)
        try:
            return wait_for(condition, what, timeout=2)
        except Failure:
            pass
    raise Failure(f"{keys} never gave {what}")


def stop_in_order(session, resident):
    """SIGTERM while idle: exit code 128 + 15, the lock gone, the grabs gone (F5 reaches the
    receiver)."""
    resident.process.send_signal(signal.SIGTERM)
    expect(ended(resident.process) == 128 + signal.SIGTERM, resident.process.returncode)
    expect(not lock_held(session), "the lock outlived the player")
    receiver = session.receiver()
    session.xdotool("key", "F5")
    expect(receiver.key_presses(1) == ["F5"], "F5 is still grabbed")


@group("resident", wm=True)
def each_hotkey_runs_its_own_range_whatever_lock_is_on(session):
    resident = Resident(session, THREE_ENTRIES)
    resident.wait_registered(3)
    expect(lock_held(session), "no lock while resident")
    receiver = session.receiver()
    press_until(session, "F5", lambda: letters(receiver) == ["a"], "the first range")
    session.xdotool("key", "Num_Lock")
    session.xdotool("key", "KP_End")  # Num Lock makes it the keypad's 1
    wait_for(lambda: "KP_1" in receiver.key_presses(1), "Num Lock to be on")
    session.xdotool("key", "ctrl+F6")
    wait_for(lambda: letters(receiver) == ["a", "b"], f"the second range ({letters(receiver)})")
    session.xdotool("key", "Num_Lock")
    session.xdotool("key", "shift+alt+F7")
    wait_for(lambda: letters(receiver) == ["a", "b", "c"], f"the third range ({letters(receiver)})")
    session.close_receivers()
    stop_in_order(session, resident)


@group("resident", wm=True)
def a_second_start_while_resident_is_refused(session):
    resident = Resident(session, THREE_ENTRIES)
    resident.wait_registered(3)
    err = session.play("KEY q")  # from the folder without Qt: the box is told on standard error
    expect("既に常駐しています" in err, f"the second start was not refused: {err}")
    stop_in_order(session, resident)


@group("resident", wm=True)
def a_key_another_client_holds_gets_the_retry_box(session):
    grabber = session._spawn([session.tool("x11_key_grabber"), "F8"], stdout=subprocess.PIPE)
    expect(grabber.stdout.readline().strip() == b"grabbed", "the other client did not grab F8")
    resident = Resident(session, ["hotkey=[F8]", "KEY a", "hotkey=[F9]", "KEY b"])
    resident.wait_notice("hotkey [F8]: taken by another program")
    session.answer_box("Escape")  # Cancel: on with the next entry
    resident.wait_registered(1)
    expect("hotkey [F9]: registered" in resident.notices(), resident.notices())
    receiver = session.receiver()
    press_until(session, "F9", lambda: letters(receiver) == ["b"], "the range of F9")
    grabber.kill()
    stop_in_order(session, resident)


@group("resident", wm=True)
def a_console_switch_and_a_key_the_keyboard_lacks_are_told_as_such(session):
    """Ctrl+Alt+F7 switches consoles, which the server does itself: a grab of it would never
    fire. The US keymap has no Kanji key. Neither is "taken by another program"."""
    resident = Resident(session, ["hotkey=[F7] ctrl alt", "KEY a", "hotkey=[KANJI]", "KEY b",
                                  "hotkey=[F9]", "KEY c"])
    resident.wait_notice("hotkey [F7] ctrl alt: kept by the system")
    session.answer_box("Return")
    # Told only once the box before it was answered.
    resident.wait_notice("hotkey [KANJI]: the keyboard has no such key")
    session.answer_box("Return")
    resident.wait_registered(1)
    notices = resident.notices()
    expect("hotkey [F9]: registered" in notices and "taken" not in notices
           and notices.count("registered as id") == 1, notices)
    stop_in_order(session, resident)


@group("resident", wm=True)
def the_call_up_hotkey_opens_the_menu(session):
    receiver = session.receiver()
    resident = Resident(session, ["hotkey=[F5]", "KEY a"], ini_lines=["TSR_hotkey=[F11]"])
    resident.wait_registered(2)
    press_until(session, "F11", lambda: menu_dropped(session), "the menu")
    wait_for(session.keyboard_grabbed, "the menu to grab the keyboard")
    session.xdotool("key", "x")  # not the entry's key, which the server would take as held
    expect(receiver.key_presses(1) == ["y"], "the menu's entry did not run")
    expect(ended(resident.process) == 0, resident.process.returncode)
    expect(not lock_held(session), "the lock outlived the player")


def tray_icon(session):
    """The tray icon's window: the one window of the player's class that shows while resident."""
    found = session.run(["xdotool", "search", "--onlyvisible", "--class", "wrenly"],
                        check=False).split()
    return found[0] if found else None


@group("resident", wm=True)
def a_right_click_on_the_tray_icon_then_yes_ends_the_player(session):
    resident = Resident(session, ["hotkey=[F5]", "KEY a"])
    resident.wait_registered(1)
    icon = wait_for(lambda: tray_icon(session), "the tray icon")
    expect("no tray" not in resident.notices(), resident.notices())
    session.xdotool("mousemove", "--window", icon, 4, 4, "click", 3)
    session.answer_box("Return")  # Yes
    expect(ended(resident.process) == 0, resident.process.returncode)
    expect(not lock_held(session), "the lock outlived the player")


@group("resident", wm=True)
def a_joystick_button_wakes_the_idle_player_and_runs_its_entry(session):
    # The device is a FIFO, held open here for reading and writing so that the player's reader
    # never meets the end of the feed.
    folder = os.path.join(session.folder, "joysticks")
    os.mkdir(folder)
    os.mkfifo(os.path.join(folder, "js0"))
    feed = os.open(os.path.join(folder, "js0"), os.O_RDWR)
    env = dict(session.env, WRENLY_TEST_JOYSTICK_DIR=folder)
    resident = Resident(session, ["hotkey=[F5]", "KEY a", "hotkey=[JOYBUTTON]", "READJOYSTICK 0",
                                  "KEY j"], env=env)
    resident.wait_registered(1)
    receiver = session.receiver()
    button_1 = lambda down: struct.pack("<IhBB", 0, 1 if down else 0, 1, 0)  # JS_EVENT_BUTTON
    os.write(feed, button_1(True) + button_1(False))
    wait_for(lambda: letters(receiver) == ["j"], f"the joystick's entry ({letters(receiver)})")
    os.close(feed)
    session.close_receivers()
    stop_in_order(session, resident)


@group("resident_without_a_tray", wm=False)
def without_a_tray_the_player_stays_and_says_so(session):
    resident = Resident(session, THREE_ENTRIES)
    resident.wait_registered(3)
    resident.wait_notice("no tray hosts icons here")
    expect(tray_icon(session) is None, "a window shows while resident")
    receiver = session.receiver()
    press_until(session, "F5", lambda: letters(receiver) == ["a"], "the first range")
    session.close_receivers()
    stop_in_order(session, resident)


def end_residents():
    """A player that a failed case left running would hold the lock for the next case."""
    for resident in RESIDENTS:
        if resident.process.poll() is None:
            resident.process.kill()
            resident.process.wait()
    RESIDENTS.clear()


if __name__ == "__main__":
    GROUPS.main(lambda bin_dir, tools_dir, wm: Session(bin_dir, tools_dir, wm),
                after_case=end_residents)
